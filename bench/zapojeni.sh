#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The circuit designer's speed in a virtual X server: the last keystroke of a
# value to its results painted, the pause in typing excluded, for E96 and
# E192 with up to four resistors; and a long search (150 values 18 digits
# long near 0R1, four resistors for 0,4) run whole once, then
# stopped half a second in by a newer keystroke, by closing the designer and
# by closing the main window, timed to the search's end (Google Benchmark,
# manual time; longest_ms the longest of the iterations).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
tools/vXServeru.sh build/bin/trivalo_zapojeni_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@" 2>/dev/null
