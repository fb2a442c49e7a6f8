#!/usr/bin/env bash
# Configures and builds Trivalo into build/ (after installing what is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DTRIVALO_WERROR=ON >/dev/null
cmake --build build
