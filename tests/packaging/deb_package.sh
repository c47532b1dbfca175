#!/usr/bin/env bash
# Builds the Debian package and checks that it holds exactly installed-files.txt
# under /usr and that its Depends line was read off the binary.
# Usage: deb_package.sh CPACK-CONFIG OUTPUT-DIR
set -euo pipefail
config=$1
out=$2

rm -rf "$out"
cpack -G DEB --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
deb=$(find "$out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }

diff -u <(sed 's|^|usr/|' "$(dirname "$0")/installed-files.txt") \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort) ||
    { echo "FAIL: package files differ from installed-files.txt" >&2; exit 1; }

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$library" <<<"$names" || { echo "FAIL: Depends lacks $library" >&2; exit 1; }
done
