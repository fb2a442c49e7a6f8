#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for longer, by hand:
#   scripts/fuzz.sh TARGET MINUTES [libFuzzer options...]
# TARGET names a folder of tests/fuzz/korpus (PrevedNaCislo, Cli, ...). The
# fuzz tree build-fuzz/ (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) is configured and built first. The inputs that
# the fuzzer finds new gather in build-fuzz/fuzz/TARGET/korpus and carry over
# to the next run; a finding stops the run, lands in build-fuzz/fuzz/TARGET/nalezy
# and the status is not 0. libFuzzer prints its progress (cov: the edges
# covered, ft: the features, exec/s) and its final statistics.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$(ls tests/fuzz/korpus | tr '\n' ' ')
if (($# < 2)) || [[ ! -d tests/fuzz/korpus/${1} ]] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET MINUTES [libFuzzer options...]; targets: $targets" >&2
  exit 2
fi
target=$1 minutes=$2
shift 2
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target"
exec "build-fuzz/fuzz/$target.sh" $((minutes * 60)) "$@"
