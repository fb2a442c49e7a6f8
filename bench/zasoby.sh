#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The circuit searches on the stocks that strain them most, as whole
# processes: the median wall time and the peak memory of each request, beside
# E96's and E192's four-resistor searches measured in the same run. Each
# stock request must end within 5 s and 200 MB (four resistors for a
# network, two a leg for a divider); a line that does not says OVER.
#   - the stock whose parallel pairs round below its smallest pair;
#   - 1G and 400 values 0R100001 to 0R100400, 1G + 0R3 wanted: thousands of
#     networks agree with the request to about 1e-12;
#   - 150 values 0R100001 to 0R100150, 0R4 wanted; 60 and 400 of them in a
#     divider of a ratio a hair below 1/2; the same with values 18 digits
#     long, one unit of the last apart, where no double tells them apart;
#   - 400 lines of one value; 400 values that differ only in their 15th
#     digit; 400 values spread from 0R1 to 1G.
# Usage: bench/zasoby.sh [RUNS] (3 by default; a request is cut off after
# 60 s)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=mereni.sh
source bench/mereni.sh
pripravMereni trivalo-cli "${1:-3}"

s=$work
( printf '1R 1\n15\n15.000000000000005\n'; for i in $(seq 1 27); do echo "$((15 + i / 2)).$((i % 2 * 5))"; done ) > "$s/pod"
awk 'BEGIN { print "1G"; for (i = 1; i <= 400; i++) printf "0.1%05d\n", i }' > "$s/mix400"
awk 'BEGIN { for (i = 1; i <= 150; i++) printf "0.1%05d\n", i }' > "$s/v150"
awk 'BEGIN { for (i = 1; i <= 150; i++) printf "0.1%017d\n", i }' > "$s/v150_18"
awk 'BEGIN { print "1G"; for (i = 1; i <= 400; i++) printf "0.1%017d\n", i }' > "$s/mix400_18"
awk 'BEGIN { print "1G"; for (i = 1; i <= 60; i++) printf "0.1%017d\n", i }' > "$s/v60_18"
awk 'BEGIN { for (i = 1; i <= 60; i++) printf "0.1%05d\n", i }' > "$s/v60"
awk 'BEGIN { for (i = 1; i <= 400; i++) printf "0.1%05d\n", i }' > "$s/v400"
awk 'BEGIN { for (i = 1; i <= 400; i++) print "4k7" }' > "$s/stejne"
awk 'BEGIN { for (i = 1; i <= 400; i++) printf "1.00000000000%03dk\n", i }' > "$s/cislice15"
awk 'BEGIN {
  for (i = 0; i < 400; i++) {
    x = 10 ^ (-1 + 10 * i / 399); e = int(log(x) / log(10) + 1e-9); if (x < 1) e = e - 1
    m = int(x / 10 ^ (e - 2) + 0.5)
    if (e >= 2) printf "%d%s\n", m, substr("0000000000", 1, e - 2)
    else printf "%." (2 - e) "f\n", m * 10 ^ (e - 2)
  }
}' > "$s/rozpeti"

# Stocks the fuzz targets found: clusters of values 15 to 18 digits long
# whose pairs' doubles are all equal, so that the walks went through every
# pair of the cluster (over 60 s before the walks looked inside runs of equal
# doubles by double-doubles); and values a unit of the double apart, whose
# four-resistor networks crowd the filter of doubles near the best of their
# size (9 s before the walks also stopped by double-doubles).
awk 'BEGIN {
  for (k = 0; k < 28; k++) printf "1.%05d\n", 32097 + 6 * k
  print "1.476"
  for (k = 258; k <= 369; k++) printf "140.000000000%03d\n", k
  for (k = 0; k < 260; k++) printf "1100.%014d\n", 2 * k
}' > "$s/shluk401"
awk 'BEGIN {
  split("10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 68 75 82 91", e, " ")
  for (i = 1; i <= 24; i++) printf "0.%02d\n", e[i]
  print "1"; print "35.35"
  for (k = 0; k < 368; k++) printf "160000000.000%06d\n", 61531 + 4 * k
}' > "$s/shluk394"
awk 'BEGIN { for (k = 0; k < 269; k++) printf "10000.%012d\n", 2561 + 2 * k }' > "$s/shluk269"

# case LABEL COMMAND...: the median wall time and the peak memory of $runs
# processes.
case_() {
  local label=$1
  shift
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -o "$work/time" -f "%e %M %x" timeout 60 "$cli" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time"
  done | sort -n | awk -v l="$label" '
    { t[NR] = $1; if ($2 > m) m = $2; if ($3 != 0 && $3 != 3) bad = $3 }
    END {
      med = t[int((NR + 1) / 2)]
      over = (med > 5 || m / 1024 > 200) ? "  OVER" : ""
      if (med >= 59.9) over = "  OVER (cut off at 60 s)"
      if (bad != "" && med < 59.9) over = over "  status " bad
      printf "  %-58s %7.2f s  %7.1f MB%s\n", l, med, m / 1024, over }'
}

echo "References (network, up to four resistors, --top 10):"
case_ "E96, 3k57" network 3k57 --series E96 --resistors 4 --top 10
case_ "E192, 3k57" network 3k57 --series E192 --resistors 4 --top 10
echo "Network, up to four resistors (the first three):"
case_ "parallel pairs below the smallest (31 values), 1k" network 1k --stock "$s/pod" --resistors 3
case_ "1G and 400 values 0R1000xx, 1000000000.3" network 1000000000.3 --stock "$s/mix400" --resistors 4
case_ "150 values 0R1000xx, 0R4" network 0R4 --stock "$s/v150" --resistors 4
case_ "150 values 0R1 + 1 to 150 units of the 18th digit, 0R4" network 0R4 --stock "$s/v150_18" --resistors 4
case_ "1G and 400 such values, 1000000000.4" network 1000000000.4 --stock "$s/mix400_18" --resistors 4
case_ "400 values 0R1000xx, 0R4000005" network 0R4000005 --stock "$s/v400" --resistors 4
case_ "400 lines of 4k7, 9k4" network 9k4 --stock "$s/stejne" --resistors 4
case_ "400 values 1k00000000000xxx, 4k000000000000802" network 4k000000000000802 --stock "$s/cislice15" --resistors 4
case_ "400 values 1k00000000000xxx, 4k00000000000802 (ties at 0)" network 4k00000000000802 --stock "$s/cislice15" --resistors 4
case_ "400 values 1k00000000000xxx, 3k9" network 3k9 --stock "$s/cislice15" --resistors 4
case_ "400 values from 0R1 to 1G, 3k57" network 3k57 --stock "$s/rozpeti" --resistors 4
case_ "400 values from 0R1 to 1G, 123456789" network 123456789 --stock "$s/rozpeti" --resistors 4
case_ "found by fuzzing: 401 values in clusters, 1100.0000000000024" network 1100.0000000000024 --stock "$s/shluk401" --resistors 4 --top 1
case_ "found by fuzzing: 269 values 10k + 2e-12 apart, 20000.000000005722" network 20000.000000005722 --stock "$s/shluk269" --resistors 4 --top 6
echo "Divider, two resistors a leg (totals 0R1 to 1G unless given):"
case_ "E96, 12 V to 3.3 V (reference, totals 1k to 1M)" divider --vin 12 --vout 3.3 --series E96 --top 10
case_ "parallel pairs below the smallest, 1/2, totals 1 to 100" divider --ratio 0.5 --stock "$s/pod" --total-min 1 --total-max 100
case_ "60 values 0R1000xx, 0.49999999999999999" divider --ratio 0.49999999999999999 --stock "$s/v60" --total-min 0R1 --total-max 1G
case_ "1G and 60 values 0R1 + 1 to 60 units of the 18th digit, 0.49999999999999999" divider --ratio 0.49999999999999999 --stock "$s/v60_18" --total-min 0R1 --total-max 1G
case_ "400 values 0R1000xx, 0.49999999999999999" divider --ratio 0.49999999999999999 --stock "$s/v400" --total-min 0R1 --total-max 1G
case_ "400 lines of 4k7, 1/3" divider --ratio 0.3333333 --stock "$s/stejne" --total-min 0R1 --total-max 1G
case_ "400 values 1k00000000000xxx, 0.5000000000000001" divider --ratio 0.5000000000000001 --stock "$s/cislice15" --total-min 0R1 --total-max 1G
case_ "400 values from 0R1 to 1G, 0.2734" divider --ratio 0.2734 --stock "$s/rozpeti" --total-min 0R1 --total-max 1G
case_ "found by fuzzing: 394 values, 368 near 160M, 0.499999999999999006" divider --ratio 0.499999999999999006 --stock "$s/shluk394" --total-min 0R1 --total-max 1G --top 1
