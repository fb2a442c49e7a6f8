#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Trivalo into build/ (after installing what is missing).
# A new build/ is a Release build; arguments go to CMake as they are, e.g.
# -DCMAKE_BUILD_TYPE=RelWithDebInfo for a build to debug, or
# -DTRIVALO_WERROR=ON to stop on any warning (the test command does).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja "$@" >/dev/null
cmake --build build
