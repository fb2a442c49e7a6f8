#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the X display in $DISPLAY under the openbox window manager,
# as the windows meet a user on a desktop: frames, activation, stay-on-top.
# The window manager is started first and ended afterwards; the command's exit
# status is the script's.
set -uo pipefail
if [[ -z ${DISPLAY:-} ]]; then
  echo "sOkennimSpravcem: DISPLAY is not set" >&2
  exit 2
fi
openbox --sm-disable --config-file "$(dirname "$(realpath "$0")")/openbox.xml" >/dev/null 2>&1 &
spravce=$!
# Ready once it has announced itself on the root window.
for ((i = 0; i < 100; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
"$@"
stav=$?
kill "$spravce" 2>/dev/null
wait "$spravce" 2>/dev/null
exit $stav
