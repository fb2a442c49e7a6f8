#!/usr/bin/env bash
# Builds Trivalo and runs all its tests: the normal build (the windows both
# offscreen and in a virtual X server), then the engine and the command line
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIVALO_SANITIZE=ON -DTRIVALO_WINDOWS=OFF \
  -DTRIVALO_WERROR=ON >/dev/null
cmake --build build-asan
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
