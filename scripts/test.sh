#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Trivalo and runs all its tests: the normal build (the windows both
# offscreen and in a virtual X server), then everything again under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, and the
# engine and the command line once more built by clang. Any compiler warning
# stops it; the Debian package is built and checked with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DTRIVALO_WERROR=ON
(cd build && ctest --output-on-failure -j "$(nproc)")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIVALO_SANITIZE=ON -DTRIVALO_WERROR=ON >/dev/null
cmake --build build-asan
(cd build-asan && LSAN_OPTIONS="suppressions=$(realpath ../tests/lsan.supp)" ctest --output-on-failure -j "$(nproc)")

# A second compiler: Debian's clang builds the engine and the command line
# and runs their tests.
CXX=clang++ cmake -S . -B build-clang -G Ninja -DTRIVALO_WINDOWS=OFF -DTRIVALO_BENCH=OFF -DTRIVALO_WERROR=ON >/dev/null
cmake --build build-clang
(cd build-clang && ctest --output-on-failure -j "$(nproc)")
