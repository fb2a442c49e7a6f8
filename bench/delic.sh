#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# trivalo-cli divider as whole processes: the median wall time and peak
# memory of single requests (E96 and E192 with two resistors a leg and
# --top 10, E24 with one, and a stock of 300 values with counts with two),
# each with the default bounds 1k to 1M; beside each, the number of dividers
# a literal search goes through. Then the engine against the literal search
# in one benchmark run (build/bin/trivalo_delice_bench), where the literal
# one ends.
# Usage: bench/delic.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=mereni.sh
source bench/mereni.sh
pripravMereni trivalo_delice_bench "${1:-21}"

# Targets as people give them: two voltages, a regulator's feedback, a ratio.
awk -v n=400 'BEGIN {
  srand(18)
  for (i = 0; i < n; i++) {
    vin = 3 + int(45 * rand()); vout = 0.5 + int((vin - 1) * 100 * rand()) / 100
    if (i % 3 == 0) printf "--vin %d --vout %.2f\n", vin, vout
    else if (i % 3 == 1) printf "--vref %.3f --vout %.2f\n", 0.5 + rand(), 1.8 + 10 * rand()
    else printf "--ratio %.6f\n", 0.001 + 0.998 * rand()
  }
}' > "$work/requests"
zasoba300 > "$work/stock"

# The dividers of a literal search: every leg against every leg.
dividers() {
  awk -v n="$1" -v nohy="$2" 'BEGIN { v = n; if (nohy == 2) v += n * (n + 1); printf "%.3g dividers", v * v }'
}

echo "trivalo-cli divider, one request per process, $runs processes each (wall time):"
# The reference: a process that only starts and prints its version.
for ((i = 0; i < runs; i++)); do
  t0=$EPOCHREALTIME
  "$cli" --version >/dev/null
  t1=$EPOCHREALTIME
  echo "$t0 $t1"
done | awk '{ print ($2 - $1) * 1000 }' | sort -n |
  awk '{ t[NR] = $1 } END { printf "  %-34s median %5.1f ms (min %5.1f, max %5.1f)\n", "start only (--version)", t[int((NR + 1) / 2)], t[1], t[NR] }'
measure "E96, 2 a leg, --top 10" "$(dividers 673 2)" divider --series E96 --top 10
measure "E192, 2 a leg" "$(dividers 1345 2)" divider --series E192
measure "E24, 1 a leg" "$(dividers 169 1)" divider --series E24 --leg-resistors 1
measure "stock of 300 with counts, 2 a leg" "$(dividers 300 2)" divider --stock "$work/stock"

echo "The engine against the literal search, one benchmark run (CPU and wall time; the literal"
echo "search runs where it ends in seconds, its labels give the dividers it goes through):"
build/bin/trivalo_delice_bench 2>/dev/null | grep -E '^(NajdiDelic|Reference)'
