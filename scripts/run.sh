#!/usr/bin/env bash
# Builds Trivalo and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
if (($# == 0)); then set -- --help; fi
exec build/cli/trivalo-cli "$@"
