#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a libFuzzer target from its seed corpus for a number of seconds:
#   beh.sh PROGRAM CORPUS WORKDIR SECONDS [--znovu] [libFuzzer options...]
# Every input runs with a time limit (-timeout, seconds) and the whole run
# with a memory limit (-rss_limit_mb): an input that takes longer, or a run
# that grows beyond it, is a finding (timeout-*, oom-*). A target's own
# options (CMakeLists.txt) and then those given here come after the defaults,
# and the last one given counts.
# New inputs go to WORKDIR/korpus (the seed corpus is only read) and carry
# over to the next run, findings to WORKDIR/nalezy. --znovu runs from the seed
# corpus alone, in WORKDIR.znovu, as the tests do. The status is the
# fuzzer's: 0 when it found nothing.
set -uo pipefail
program=$1 korpus=$2 pracovni=$3 sekund=$4
shift 4
if [[ ${1:-} == --znovu ]]; then
  pracovni=$pracovni.znovu
  rm -rf "$pracovni"
  shift
fi
mkdir -p "$pracovni/korpus" "$pracovni/nalezy"
# A leak is a finding too; the sanitizers stop at the first report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$program" -max_total_time="$sekund" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$pracovni/nalezy/" "$@" "$pracovni/korpus" "$korpus"
stav=$?
if ((stav != 0)); then
  echo "beh.sh: $(basename "$program") found a fault (status $stav); the input is in $pracovni/nalezy/." >&2
  echo "  Replay it:   $program FILE" >&2
  echo "  Minimise it: $program -minimize_crash=1 -max_total_time=60 FILE" >&2
  echo "  then keep the minimised file in $korpus/ with the fix." >&2
fi
exit $stav
