#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a virtual X server of its own, 1280 x 1024 at 24 bits
# (or TRIVALO_OBRAZOVKA, e.g. 2560x2048 for a screen at 200 %), as the window
# tests, the screenshots and the window benchmark all do; with --spravce
# first, under the openbox window manager (sOkennimSpravcem.sh).
# The command's exit status is the script's.
set -euo pipefail
nastroje=$(dirname "$(realpath "$0")")
spravce=()
if [[ ${1:-} == --spravce ]]; then
  spravce=("$nastroje/sOkennimSpravcem.sh")
  shift
fi
if (($# == 0)); then
  echo "usage: vXServeru.sh [--spravce] COMMAND [ARG ...]" >&2
  exit 2
fi
exec xvfb-run -a -s "-screen 0 ${TRIVALO_OBRAZOVKA:-1280x1024}x24 -nolisten tcp" "${spravce[@]}" "$@"
