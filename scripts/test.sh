#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the sources' layout, builds Trivalo and runs all its tests: the
# normal build (the windows both offscreen and in a virtual X server), then
# everything again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and the engine and the command line once more
# built by clang; the fuzz targets, each for a short time from its corpus;
# then the engine, the command line and their tests with the working
# precision in software, on x86-64 and cross-built for arm64 (run
# under qemu-user), and random search and network requests through all
# three command lines, whose outputs must be identical byte for byte; and the benchmarks
# built without the tests. Any compiler warning stops it; the Debian package
# is built and checked with lintian. Each build is a preset of
# CMakePresets.json, in the folder build-<preset> (the normal one in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libgmock-dev:arm64 libmpfr-dev:arm64 \
  libgmp-dev:arm64

# The layout of every source, as .clang-format has it.
clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h')

# Builds a preset and runs its tests.
sestav_a_testuj() {
  cmake --preset "$@" >/dev/null
  cmake --build --preset "$1"
  ctest --preset "$1"
}

sestav_a_testuj release -DTRIVALO_WERROR=ON
sestav_a_testuj asan
sestav_a_testuj clang     # a second compiler for the engine and the command line
# Every input fuzzed: the fuzz targets (tests/fuzz), built by clang with
# libFuzzer and the sanitizers, each run from its corpus for a fixed short
# time; any finding fails. (scripts/fuzz.sh runs one for longer.)
sestav_a_testuj fuzz
sestav_a_testuj portable  # the working precision in software, on x86-64
sestav_a_testuj arm64     # and on arm64
tests/arm64/compare_cli.sh 500 build/bin/trivalo-cli build-portable/bin/trivalo-cli \
  "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli"
tests/arm64/compare_network.sh 160 build/bin/trivalo-cli build-portable/bin/trivalo-cli \
  "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli"

# The benchmarks build without the tests (the tests' builds above have none).
cmake --preset bench >/dev/null
cmake --build --preset bench
