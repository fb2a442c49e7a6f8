#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the sources' layout, builds Trivalo and runs all its tests in three
# builds, each a preset of CMakePresets.json in the folder build-<preset>
# (the normal one in build/):
# - release: GCC, the x87 working precision, the windows (offscreen and in a
#   virtual X server), the benchmarks and the Debian package, checked with
#   lintian;
# - fuzz: clang with libFuzzer, AddressSanitizer, LeakSanitizer and
#   UndefinedBehaviorSanitizer: every test again (the windows' monkey among
#   them), and each fuzz target for a short time from its corpus;
# - arm64: cross-built, the working precision in software, run under
#   qemu-user;
# then random search, network and divider requests go through the GCC, the
# clang and the arm64 command lines, whose outputs must be identical byte for
# byte. Any compiler warning stops it. (The asan preset, GCC's sanitizers,
# is for work by hand.)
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
# Every input fuzzed: the fuzz targets (tests/fuzz), each run from its corpus
# for a fixed short time; any finding fails. (scripts/fuzz.sh runs one for
# longer.) The same tree is the second compiler and the sanitizers' build.
sestav_a_testuj fuzz
sestav_a_testuj arm64
tests/arm64/compare_cli.sh 500 build/bin/trivalo-cli build-fuzz/bin/trivalo-cli \
  "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli"
tests/arm64/compare_network.sh 160 build/bin/trivalo-cli build-fuzz/bin/trivalo-cli \
  "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli"
