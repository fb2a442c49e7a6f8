# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by compare_cli.sh and compare_network.sh:
#   porovnej NAME COMMAND REQUESTS_FILE REFERENCE_CLI OTHER_CLI...
# runs `COMMAND --batch` of every trivalo-cli given on the requests and
# compares each output with the reference's byte for byte; the reference must
# answer every request with one line. Leaves the reference's output in
# "$work/reference" ($work: the caller's folder) and returns 1 on a difference.
porovnej() {
  local nazev=$1 prikaz=$2 pozadavky=$3 reference=$4
  shift 4
  local pocet start t stav=0 radku
  pocet=$(wc -l < "$pozadavky")
  start=$SECONDS
  $reference "$prikaz" --batch < "$pozadavky" > "$work/reference" || true
  radku=$(wc -l < "$work/reference")
  if [[ $radku -ne $pocet ]]; then
    echo "$nazev: the reference gave $radku lines for $pocet requests" >&2
    return 1
  fi
  for other in "$@"; do
    t=$SECONDS
    $other "$prikaz" --batch < "$pozadavky" > "$work/other" || true
    if cmp -s "$work/reference" "$work/other"; then
      echo "$nazev: $pocet requests, identical: $other ($((SECONDS - t)) s)"
    else
      echo "$nazev: outputs differ: $other" >&2
      diff <(paste -d '\n' "$pozadavky" "$work/reference") <(paste -d '\n' "$pozadavky" "$work/other") | head -20 >&2
      stav=1
    fi
  done
  echo "$nazev: $((SECONDS - start)) s in all"
  return $stav
}
