#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the Windows resource script as a MinGW build would and reads the
# result back: one icon group with an image for each size from 16 to 128, and
# a well-formed manifest. Usage: windows_resources.sh RC-FILE ICO-FILE
set -euo pipefail
rc=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../../scripts/lib/checks.sh"

# The script names no Windows headers, so the host's preprocessor will do.
(cd "$work" && x86_64-w64-mingw32-windres --preprocessor=cpp -O coff "$rc" resources.o) ||
    fail "windres could not compile $rc"
x86_64-w64-mingw32-windres -J coff -O rc -i "$work/resources.o" >"$work/decompiled.rc"

[ "$(grep -c 'RT_GROUP_ICON' "$work/decompiled.rc")" = 1 ] || fail "not exactly one icon group"
sizes=$(identify -format '%w ' "$ico")
[ "$sizes" = "128 64 48 32 24 16 " ] || fail "icon sizes are $sizes"
[ "$(grep -c 'RT_ICON' "$work/decompiled.rc")" = 6 ] || fail "the icon group does not hold all six images"

grep -q '^1 24 /\* RT_MANIFEST \*/' "$work/decompiled.rc" || fail "no manifest as resource 1"
xmllint --noout "$(dirname "$rc")/quorvale.manifest" || fail "the manifest is not well-formed XML"
echo "resources compile: icon with 6 images, manifest"
