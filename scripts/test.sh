#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the sources' layout, builds Trivalo and runs all its tests: the
# normal build (the windows both offscreen and in a virtual X server), then
# everything again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and the engine and the command line once more
# built by clang; the fuzz targets, each for a short time from its corpus;
# then the engine, the command line and their tests with the working
# precision in software, on x86-64 and cross-built for arm64 (run
# under qemu-user), and random search requests through all three command
# lines, whose outputs must be identical byte for byte. Any compiler warning
# stops it; the Debian package is built and checked with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The layout of every source, as .clang-format has it.
clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h')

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

# Every input fuzzed: the fuzz targets (tests/fuzz), built by clang with
# libFuzzer and the sanitizers, each run from its corpus for a fixed short
# time; any finding fails. (scripts/fuzz.sh runs one for longer.)
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIVALO_FUZZ=ON -DTRIVALO_WERROR=ON \
  >/dev/null
cmake --build build-fuzz
(cd build-fuzz && ctest --output-on-failure -j "$(nproc)")

# The working precision in software, on x86-64 and on arm64.
scripts/setup.sh g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libgmock-dev:arm64 libmpfr-dev:arm64
for arch in portable arm64; do
  options=(-DTRIVALO_PORTABLE_PRECISION=ON)
  [[ $arch == arm64 ]] && options=(-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake)
  cmake -S . -B "build-$arch" -G Ninja -DTRIVALO_WINDOWS=OFF -DTRIVALO_BENCH=OFF -DTRIVALO_WERROR=ON \
    "${options[@]}" >/dev/null
  cmake --build "build-$arch"
  (cd "build-$arch" && ctest --output-on-failure -j "$(nproc)")
done
tests/arm64/compare_cli.sh 500 build/bin/trivalo-cli build-portable/bin/trivalo-cli \
  "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli"
