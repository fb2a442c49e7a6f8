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
scripts/setup.sh time >/dev/null
scripts/build.sh >/dev/null
cmake --build build --target trivalo-cli trivalo_site_bench >/dev/null
runs=${1:-21}
cli=build/bin/trivalo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Requests of four to six digits from 10 ohms to 1 megohm.
awk -v n=400 'BEGIN {
  srand(17)
  for (i = 0; i < n; i++) {
    x = exp(log(10) * (1 + 5 * rand())); d = 4 + i % 3
    r = int(log(x) / log(10)); dec = d - 1 - r; if (dec < 0) dec = 0
    printf "%." dec "f\n", x
  }
}' > "$work/requests"
# 300 values of E192 from 1 ohm to 10 megohms, every third with 1 to 3 pieces.
awk 'BEGIN {
  split("100 101 102 104 105 106 107 109 110 111 113 114 115 117 118 120 121 123 124 126 127 129 130 132 133 135 137 138 140 142 143 145 147 149 150 152 154 156 158 160 162 164 165 167 169 172 174 176 178 180 182 184 187 189 191 193 196 198 200 203 205 208 210 213 215 218 221 223 226 229 232 234 237 240 243 246 249 252 255 258 261 264 267 271 274 277 280 284 287 291 294 298 301 305 309 312 316 320 324 328 332 336 340 344 348 352 357 361 365 370 374 379 383 388 392 397 402 407 412 417 422 427 432 437 442 448 453 459 464 470 475 481 487 493 499 505 511 517 523 530 536 542 549 556 562 569 576 583 590 597 604 612 619 626 634 642 649 657 665 673 681 690 698 706 715 723 732 741 750 759 768 777 787 796 806 816 825 835 845 856 866 876 887 898 909 920 931 942 953 965 976 988", e, " ")
  srand(300); n = 0
  while (n < 300) {
    v = e[1 + int(192 * rand())] * 10 ^ (int(7 * rand()) - 2)
    if (v in seen) continue
    seen[v] = 1; n++
    if (n % 3 == 0) printf "%.2f x%d\n", v, 1 + int(3 * rand())
    else printf "%.2f\n", v
  }
}' > "$work/stock"

# literal count of networks of up to 4 resistors from n values (each as often as wanted)
count() {
  awk -v n="$1" 'function m(x, k,   c, i) { c = 1; for (i = 0; i < k; i++) c = c * (x + i) / (i + 1); return c }
    BEGIN { printf "%.3g", n + 2*m(n,2) + 2*(m(n,3) + n*m(n,2)) + 2*(m(n,4) + m(n,2)^2 + n*m(n,3) + m(m(n,2),2) + n*n*m(n,2)) }'
}

# The median wall time of RUNS processes, each with the next request (bash's
# clock around the process alone), and the largest peak memory of three more.
measure() {
  local label=$1 values=$2
  shift 2
  for ((i = 0; i < runs; i++)); do
    request=$(sed -n "$((i % 400 + 1))p" "$work/requests")
    t0=$EPOCHREALTIME
    "$cli" network "$request" "$@" >/dev/null || true
    t1=$EPOCHREALTIME
    echo "$t0 $t1"
  done | awk '{ print ($2 - $1) * 1000 }' | sort -n > "$work/times"
  local peak=0 kb
  for ((i = 0; i < 3; i++)); do
    kb=$( { /usr/bin/time -f "%M" "$cli" network "$(sed -n "$((i + 1))p" "$work/requests")" "$@" >/dev/null; } 2>&1 | tail -n 1)
    ((kb > peak)) && peak=$kb
  done
  awk -v l="$label" -v c="$(count "$values")" -v peak="$peak" '
    { t[NR] = $1 }
    END { printf "  %-34s median %5.1f ms (min %5.1f, max %5.1f), peak %6.1f MB   [literal: %s networks]\n",
          l, t[int((NR + 1) / 2)], t[1], t[NR], peak / 1024, c }' "$work/times"
}

echo "trivalo-cli network, one request per process, $runs processes each (wall time):"
measure "E24, up to 4, --top 10" 169 --series E24 --resistors 4 --top 10
measure "E96, up to 4, --top 10" 673 --series E96 --resistors 4 --top 10
measure "E192, up to 4, --top 10" 1345 --series E192 --resistors 4 --top 10
measure "stock of 300 with counts, up to 4" 300 --stock "$work/stock" --resistors 4 --top 10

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
