#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every page of the main window in a virtual X server under a
# window manager, as a person sees them; into the folder given
# (build/screenshots by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"
tools/vXServeru.sh --spravce build/bin/trivalo_snimky "$out"
ls "$out"
