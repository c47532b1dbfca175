#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and checks that it holds exactly installed-files.txt
# under /usr, with Debian's records, and that its Depends line was read off the
# binary and names the font the program reads.
# Usage: deb_package.sh CPACK-CONFIG OUTPUT-DIR
set -euo pipefail
config=$1
out=$2
source "$(dirname "$0")/../../scripts/lib/checks.sh"

rm -rf "$out"
cpack -G DEB --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
deb=$(find "$out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "cpack made no .deb"

# What any install holds, and Debian's records of the package. Whether a release needs a lintian
# override is lintian's own judgement (lintian.sh).
diff -u <({ cat "$(dirname "$0")/installed-files.txt"; printf '%s\n' share/doc/quorvale/changelog.Debian.gz \
    share/doc/quorvale/copyright; } | sed 's|^|usr/|' | sort) \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v -e '/$' -e '/lintian/overrides/' | sed 's|^\./||' | sort) ||
    fail "package files differ from installed-files.txt and Debian's records"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# The packages that hold the libraries the program links, by this release's
# own names (Debian 13 renamed some: libqt6core6t64).
for library in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    package=$(dpkg-query -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$library" | sed -n '1s/:.*//p')
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package, which holds $library"
done
grep -qxF fonts-wine <<<"$names" || fail "Depends lacks fonts-wine, whose Tahoma-metric font the program reads"
