#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build and test Trivalo.
# Quick when everything is there already: it only asks dpkg. Arguments name
# further packages to install.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build            # compiler and build
  clang clang-format                # the second compiler and the sanitizers' build; the layout check
  libclang-rt-14-dev                # clang's sanitizer and libFuzzer runtimes, for the fuzz targets
  libgtest-dev libgmock-dev         # GoogleTest
  libbenchmark-dev                  # Google Benchmark
  libcli11-dev nlohmann-json3-dev   # trivalo-cli: arguments and JSON
  libmpfr-dev libgmp-dev pkgconf    # decimal text read in software precision (MPFR); exact rationals (GMP)
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl1-mesa-dev   # the windows
  qt6-translations-l10n             # Qt's own Czech texts (Ano, Ne, ...)
  fonts-liberation fonts-dejavu-core   # Arial-compatible faces, Ω and ∞
  xvfb xauth openbox x11-utils      # window tests in a real X server, under a window manager
  locales                           # the Czech locale that the window tests run under
  help2man dpkg-dev file            # the manual page and the Debian package
  lintian                           # Debian's check of the package
  desktop-file-utils appstream      # checks of the desktop entry and metadata
  "$@"                              # whatever the caller needs besides
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=()
as_root() {
  if ((EUID != 0)) && ((${#sudo[@]} == 0)); then
    command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" "$@"
}

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  # Packages of another architecture (name:arm64) come through multiarch.
  for p in "${missing[@]}"; do
    arch=${p#*:}
    if [[ $p == *:* ]] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
      as_root dpkg --add-architecture "$arch"
    fi
  done
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The window tests run as a Czech user's desktop does, where the C library
# too writes numbers with a decimal comma; a fresh Debian has no locale but C.
if ! locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then
  echo "setup: generating the locale cs_CZ.UTF-8"
  as_root localedef -i cs_CZ -c -f UTF-8 -A /usr/share/locale/locale.alias cs_CZ.UTF-8
fi
