#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# trivalo-cli search --batch on random full E12 requests (all decades, random
# resistors, about one in five answered "no" to the series question): the
# whole process's time over several runs, with its peak memory. Then the peak
# memory of one E96 search.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh time >/dev/null
scripts/build.sh >/dev/null
requests=${1:-10000}
runs=${2:-5}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v n="$requests" 'BEGIN {
  srand(12345)
  for (i = 0; i < n; i++) {
    g = exp(log(5e6) * rand())                          # 1 to 5 000 000 ohms
    line = sprintf("%.6g", g)
    r = 1 + int(7 * rand())                             # at least one resistor
    if (r % 2 == 0) line = line " --no-r1"
    if (int(r / 2) % 2 == 0) line = line " --no-r2"
    if (int(r / 4) % 2 == 0) line = line " --no-r3"
    if (rand() < 0.2) line = line " --answer no"
    if (i % 10 == 0) line = int(g) ""                   # now and then a whole number, often an E12 value
    print line
  }
}' > "$input"
echo "trivalo-cli search --batch: $requests random full E12 requests, $runs runs (wall s, peak kB):"
for ((i = 0; i < runs; i++)); do
  /usr/bin/time -f "%e %M" build/bin/trivalo-cli search --batch < "$input" 2>&1 >/dev/null | tail -n 1
done | sort -n | awk '{ t[NR] = $1; m[NR] = $2 } END { print "  min " t[1] " s, median " t[int((NR + 1) / 2)] " s, max " t[NR] " s; peak " m[int((NR + 1) / 2)] " kB" }'
echo "trivalo-cli search 123,45 --series E96 (wall s, peak kB):"
/usr/bin/time -f "  %e s, peak %M kB" build/bin/trivalo-cli search 123,45 --series E96 2>&1 >/dev/null | tail -n 1
