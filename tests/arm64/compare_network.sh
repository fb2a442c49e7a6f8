#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same random network requests through several builds of
# trivalo-cli (network --batch, one JSON object per line) and compares their
# outputs byte for byte: the ranking is exact and every number printed comes
# from exact fractions, so the x87 build, the builds with the working
# precision in software and arm64 under qemu-user must agree. Every series
# (up to four resistors from E3 to E24, three above), ranges, exclusions,
# colour codes, the example stock, and texts the command refuses; then as
# many divider requests (divider --batch): ratios, voltages and a
# regulator's feedback, one or two resistors a leg, bounds and current
# limits, the example stock.
# Usage: compare_network.sh REQUESTS REFERENCE_CLI OTHER_CLI... (an OTHER_CLI
# may be a quoted command such as "qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/bin/trivalo-cli").
set -euo pipefail
requests=$1
reference=$2
shift 2
stock=$(realpath "$(dirname "$0")/../../docs/zasoba.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=porovnej_davky.sh
source "$(dirname "$0")/porovnej_davky.sh"

# Grouped by values, so that each group's tables are made once.
awk -v n="$requests" -v stock="$stock" 'BEGIN {
  srand(20261217)
  split("E3 E6 E12 E24 E48 E96 E192 stock", values, " ")
  for (i = 0; i < n; i++) {
    v = values[1 + int(i * 8 / n)]
    x = exp(log(10) * (-0.5 + 8 * rand())); d = 1 + int(7 * rand())
    r = int(log(x) / log(10)); dec = d - 1 - r; if (dec < 0) dec = 0
    text = sprintf("%." dec "f", x)
    if (i % 5 == 1) gsub(/\./, ",", text)
    if (i % 7 == 2) text = text "R"
    if (i % 23 == 3) text = (i % 2 ? "4x7" : "0")                 # refused
    line = text (v == "stock" ? " --stock " stock : " --series " v)
    line = line " --resistors " (1 + int((v ~ /E48|E96|E192/ ? 3 : 4) * rand()))
    if (rand() < 0.5) line = line " --top " (1 + int(12 * rand()))
    if (rand() < 0.3) line = line " --bands"
    if (rand() < 0.2) line = line " --exclude 4k7 --exclude 100R"
    if (i % 11 == 4) line = line " --min 10 --max 100k"
    print line
  }
}' > "$work/requests"

status=0
porovnej compare_network network "$work/requests" "$reference" "$@" || status=1

awk -v n="$requests" -v stock="$stock" 'BEGIN {
  srand(20261218)
  split("E3 E6 E12 E24 E48 E96 E192 stock", values, " ")
  for (i = 0; i < n; i++) {
    v = values[1 + int(i * 8 / n)]
    if (i % 3 == 0) line = sprintf("--ratio %.*f", 1 + int(8 * rand()), rand())
    else if (i % 3 == 1) line = sprintf("--vin %d --vout %.2f", 2 + int(46 * rand()), 0.5 + 12 * rand())
    else line = sprintf("--vref %.3f --vout %.2f", 0.5 + rand(), 1 + 12 * rand())
    if (i % 5 == 1) gsub(/\./, ",", line)
    line = line (v == "stock" ? " --stock " stock : " --series " v)
    if (v != "E192" || rand() < 0.3) line = line " --leg-resistors " (1 + int(2 * rand()))
    else line = line " --leg-resistors 1"
    if (rand() < 0.5) line = line " --top " (1 + int(12 * rand()))
    if (rand() < 0.2) line = line " --bands"
    if (i % 7 == 2) line = line " --total-min 10k --total-max 47k"
    if (i % 11 == 4 && line ~ /--vin/) line = line " --current-max 0.002"
    print line
  }
}' > "$work/dividers"
porovnej compare_divider divider "$work/dividers" "$reference" "$@" || status=1
exit $status
