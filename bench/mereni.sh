# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the timed scripts of bench/ from the project's folder.
# pripravMereni TARGET RUNS: installs and builds what a timed script needs
# (trivalo-cli and the benchmark TARGET) and sets $cli, the trivalo-cli to
# time, $work, a folder removed at the end, and $runs, the processes a
# measurement takes. Then "$work/requests" holds one request a line (its words
# go before the options).
pripravMereni() {
  scripts/setup.sh time >/dev/null
  scripts/build.sh >/dev/null
  cmake --build build --target trivalo-cli "$1" >/dev/null
  runs=$2
  cli=build/bin/trivalo-cli
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# The 300-value stock of the benchmarks: values of E192 from 1 ohm to 10
# megohms, every third with 1 to 3 pieces.
zasoba300() {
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
}'
}

# measure LABEL NOTE COMMAND OPTIONS...: the median wall time of $runs
# processes, each with the next request (bash's clock around the process
# alone), and the largest peak memory of three more.
measure() {
  local label=$1 note=$2
  shift 2
  for ((i = 0; i < runs; i++)); do
    request=$(sed -n "$((i % $(wc -l < "$work/requests") + 1))p" "$work/requests")
    t0=$EPOCHREALTIME
    # shellcheck disable=SC2086  # a request may be several words
    "$cli" "$1" $request "${@:2}" >/dev/null || true
    t1=$EPOCHREALTIME
    echo "$t0 $t1"
  done | awk '{ print ($2 - $1) * 1000 }' | sort -n > "$work/times"
  local peak=0 kb
  for ((i = 0; i < 3; i++)); do
    # shellcheck disable=SC2046
    kb=$( { /usr/bin/time -f "%M" "$cli" "$1" $(sed -n "$((i + 1))p" "$work/requests") "${@:2}" >/dev/null; } 2>&1 | tail -n 1)
    ((kb > peak)) && peak=$kb
  done
  awk -v l="$label" -v c="$note" -v peak="$peak" '
    { t[NR] = $1 }
    END { printf "  %-34s median %5.1f ms (min %5.1f, max %5.1f), peak %6.1f MB   [literal: %s]\n",
          l, t[int((NR + 1) / 2)], t[1], t[NR], peak / 1024, c }' "$work/times"
}

