#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same random search requests through several builds of trivalo-cli
# (--batch: one request per line, one JSON object per line) and compares their outputs byte for
# byte: the x87 build against the builds with the working precision in
# software, on x86-64 and on arm64 under qemu-user. Every series, every choice
# of resistors, single decades, exclusions answered no, lists of the best
# circuits with colour codes, typed texts of up to 17 digits in both notations,
# and some that the command refuses.
# Usage: compare_cli.sh REQUESTS REFERENCE_CLI OTHER_CLI... (an OTHER_CLI may be
# a quoted command such as "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli").
set -euo pipefail
requests=$1
reference=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=porovnej_davky.sh
source "$(dirname "$0")/porovnej_davky.sh"

awk -v n="$requests" 'BEGIN {
  srand(20261217)
  split("E6 E12 E24 E48 E96", series, " ")
  for (i = 0; i < n; i++) {
    g = exp(log(5e6) * rand())                                  # 1 to 5 000 000 ohms
    digits = 1 + int(17 * rand())
    text = sprintf(rand() < 0.8 ? "%." digits "g" : "%." digits "e", g)
    if (i % 7 == 0) text = sprintf("%d", int(g))                # whole numbers, often a series value
    if (i % 29 == 0) text = (i % 2 ? "0,5" : "1e5000")          # refused: out of range, too large
    gsub(/\./, ",", text)
    line = text " --series " series[1 + i % 5]
    r = 1 + int(7 * rand())                                     # at least one resistor
    if (r % 2 == 0) line = line " --no-r1"
    if (int(r / 2) % 2 == 0) line = line " --no-r2"
    if (int(r / 4) % 2 == 0) line = line " --no-r3"
    if (rand() < 0.2) line = line " --one-decade"
    if (rand() < 0.2) line = line " --answer no"
    if (rand() < 0.3) line = line " --top " (1 + int(10 * rand()))
    if (rand() < 0.3) line = line " --bands"
    print line
  }
}' > "$work/requests"

status=0
porovnej compare_cli search "$work/requests" "$reference" "$@" || status=1
echo "compare_cli: $(grep -c '"searched":true' "$work/reference" || true) of the requests searched"
exit $status
