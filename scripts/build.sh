#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Trivalo into build/ (after installing what is missing),
# with the preset "release" of CMakePresets.json. Arguments go to CMake as
# they are, e.g. -DCMAKE_BUILD_TYPE=RelWithDebInfo for a build to debug, or
# -DTRIVALO_WERROR=ON to stop on any warning.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release "$@" >/dev/null
cmake --build --preset release
