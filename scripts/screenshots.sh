#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every page of the main window and of the other windows in a
# virtual X server under a window manager, as a person sees them; into the
# folder given (build/screenshots by default), and at 200 % on a screen twice
# as large into its subfolder 200.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"
tools/vXServeru.sh --spravce build/bin/trivalo_snimky "$out"
mkdir -p "$out/200"
QT_SCALE_FACTOR=2 TRIVALO_OBRAZOVKA=2560x2048 tools/vXServeru.sh --spravce build/bin/trivalo_snimky "$out/200"
ls "$out" "$out/200"
