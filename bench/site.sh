#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# trivalo-cli network as whole processes: the median wall time and peak memory
# of single requests (E24, E96 and E192 up to four resistors with --top 10, and
# a stock of 300 values with counts), and the time per request inside
# --batch. Beside each, the number of networks a literal search would have
# to go through; then the engine against the literal search in one
# benchmark run (build/bin/trivalo_site_bench), where the literal one ends.
# Usage: bench/site.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=mereni.sh
source bench/mereni.sh
pripravMereni trivalo_site_bench "${1:-21}"

# Requests of four to six digits from 10 ohms to 1 megohm.
awk -v n=400 'BEGIN {
  srand(17)
  for (i = 0; i < n; i++) {
    x = exp(log(10) * (1 + 5 * rand())); d = 4 + i % 3
    r = int(log(x) / log(10)); dec = d - 1 - r; if (dec < 0) dec = 0
    printf "%." dec "f\n", x
  }
}' > "$work/requests"
zasoba300 > "$work/stock"

# literal count of networks of up to 4 resistors from n values (each as often as wanted)
count() {
  awk -v n="$1" 'function m(x, k,   c, i) { c = 1; for (i = 0; i < k; i++) c = c * (x + i) / (i + 1); return c }
    BEGIN { printf "%.3g", n + 2*m(n,2) + 2*(m(n,3) + n*m(n,2)) + 2*(m(n,4) + m(n,2)^2 + n*m(n,3) + m(m(n,2),2) + n*n*m(n,2)) }'
}

echo "trivalo-cli network, one request per process, $runs processes each (wall time):"
measure "E24, up to 4, --top 10" "$(count 169) networks" network --series E24 --resistors 4 --top 10
measure "E96, up to 4, --top 10" "$(count 673) networks" network --series E96 --resistors 4 --top 10
measure "E192, up to 4, --top 10" "$(count 1345) networks" network --series E192 --resistors 4 --top 10
measure "stock of 300 with counts, up to 4" "$(count 300) networks" network --stock "$work/stock" --resistors 4 --top 10

echo "trivalo-cli network --batch, 400 requests in one process (wall time, tables made once):"
for series in E24 E96; do
  t0=$EPOCHREALTIME
  "$cli" network --batch --series $series --resistors 4 --top 10 < "$work/requests" >/dev/null || true
  t1=$EPOCHREALTIME
  awk -v s=$series -v t0="$t0" -v t1="$t1" 'BEGIN {
    printf "  %-34s %6.2f ms a request (%.2f s in all)\n", s ", up to 4, --top 10", (t1 - t0) * 1000 / 400, t1 - t0 }'
done

echo "The engine against the literal search, one benchmark run (CPU and wall time; the literal"
echo "search runs where it ends in seconds, its labels give the networks it goes through):"
build/bin/trivalo_site_bench --benchmark_filter='whole' 2>/dev/null | grep -E '^(Hledani|Reference)'
