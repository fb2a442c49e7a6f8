#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey (tests/windows/test_Opice.cpp) for longer, by hand:
#   scripts/opice.sh EVENTS [SEED]
# in the sanitizer build of the test command, build-fuzz/ (clang, configured
# and built first), in a virtual X server under the openbox window manager. It prints its seed, the
# rate and the searches it checked; a failure prints the last events, and the
# same SEED replays the run.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 1)) || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/opice.sh EVENTS [SEED]" >&2
  exit 2
fi
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target test_Opice
export TRIVALO_OPICE_UDALOSTI=$1 QT_QPA_PLATFORM=xcb
[[ -n ${2:-} ]] && export TRIVALO_OPICE_SEMENO=$2
export LSAN_OPTIONS="suppressions=$(realpath tests/lsan.supp)"
exec tools/vXServeru.sh --spravce build-fuzz/bin/test_Opice
