#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's speed and memory in a virtual X server: start-up to the
# window shown (whole process, median of runs, with its peak memory), then a
# click on "Vyhledat odpory" to the result shown (Google Benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh time >/dev/null
scripts/build.sh >/dev/null
runs=${1:-15}
tools/vXServeru.sh bash -c '
  runs=$1
  median() { sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
  build/bin/trivalo_okno_bench --start 2>/dev/null   # warm the caches once
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f "%e %M" build/bin/trivalo_okno_bench --start 2>&1 >/dev/null | tail -n 1
  done > /tmp/trivalo-start.$$
  echo "start-up to window shown, over $runs runs: median $(cut -d" " -f1 /tmp/trivalo-start.$$ | median) s," \
       "peak memory median $(cut -d" " -f2 /tmp/trivalo-start.$$ | median) kB"
  rm -f /tmp/trivalo-start.$$
  build/bin/trivalo_okno_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null
' _ "$runs"
