#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Trivalo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run: there is no display to show the window on (DISPLAY is not set)." >&2
  echo "run: start it from a desktop session, or in a virtual X server:" >&2
  echo "       xvfb-run -a build/bin/trivalo" >&2
  echo "run: the command-line companion works anywhere:  build/bin/trivalo-cli --help" >&2
  exit 1
fi
exec build/bin/trivalo
