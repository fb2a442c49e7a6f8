#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder given and checks what it
# holds, its version (the project's, given second) and what it depends on,
# and that lintian finds nothing to report.
set -euo pipefail
build=$1
version=$2
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/trivalo_*.deb)

failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in ./usr/bin/trivalo ./usr/bin/trivalo-cli ./usr/share/trivalo/Hotovo.wav \
         ./usr/share/applications/cz.trivalo.trivalo.desktop \
         ./usr/share/metainfo/cz.trivalo.trivalo.metainfo.xml \
         ./usr/share/icons/hicolor/32x32/apps/cz.trivalo.trivalo.png \
         ./usr/share/icons/hicolor/scalable/apps/cz.trivalo.trivalo.svg \
         ./usr/share/man/man1/trivalo.1.gz ./usr/share/man/man1/trivalo-cli.1.gz \
         ./usr/share/doc/trivalo/copyright ./usr/share/doc/trivalo/changelog.gz; do
  grep -qx -- "$f" <<<"$files" || fail "the package lacks $f"
done
outside=$(grep -v -e '^\./usr/' -e '^\./$' <<<"$files" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
# Nothing of the build or the tests goes in.
grep -E 'test|bench|snimky|\.a$' <<<"$files" && fail "build or test files in the package"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6svgwidgets6 libqt6multimedia6 \
         libstdc\\+\\+6 libc6 fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "no dependency on $d in: $depends"
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version $(dpkg-deb -f "$deb" Version), not $version"
[[ -z $(dpkg-deb -I "$deb" | grep -E 'postinst|preinst|postrm|prerm' || true) ]] ||
  fail "maintainer scripts in the package"

# Debian's own check, down to its pedantic and informational tags: no error,
# no warning, and the programs built and stripped as Debian's are (hardened,
# no compiler notes left in). Other informational tags are shown.
allow_root=()
((EUID != 0)) || allow_root=(--allow-root)
report=$(lintian "${allow_root[@]}" --pedantic -I "$deb" 2>&1) && status=0 || status=$?
((status < 2)) || fail "lintian did not run (status $status): $report"
stop=$(grep -E '^[EW]: |: (hardening-[a-z-]+|binary-has-unneeded-section) ' <<<"$report" || true)
[[ -z $stop ]] || fail "lintian reports:"$'\n'"$stop"
rest=$(grep -vxF -f <(printf '%s\n' "$stop") <<<"$report" || true)
[[ -z $rest ]] || echo "lintian notes:"$'\n'"$rest"

echo "package $deb: $(wc -l <<<"$files") entries, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB;" \
  "Depends: $depends"
((failed == 0))
