#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Trivalo and its Debian package, build/package/trivalo_<version>_<arch>.deb,
# with stripped programs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
rm -rf build/package
(cd build && cpack -G DEB -B package >/dev/null)
ls build/package/trivalo_*.deb
