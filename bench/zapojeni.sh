#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The circuit designer's speed in a virtual X server: the last keystroke of a
# value to its results painted, the pause in typing excluded, for E96 and
# E192 with up to four resistors (Google Benchmark, manual time).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
tools/vXServeru.sh build/bin/trivalo_zapojeni_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@" 2>/dev/null
