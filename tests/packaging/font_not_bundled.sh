#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Tahoma-metric font is read from its own file, which a user can replace:
# no program binary carries a copy of it. Looks in each binary for the font's
# notice from its name table; the font file itself shows that the notice is
# found wherever the font is.
# Usage: font_not_bundled.sh FONT BINARY...
set -euo pipefail
font=$1
shift
source "$(dirname "$0")/../../scripts/lib/checks.sh"

# Font name tables hold their texts as UTF-16 (big-endian) and as plain bytes.
texts() { strings -a -n 24 "$1"; strings -a -eb -n 10 "$1"; }
notice=$(texts "$font" | awk '/Copyright/ && !found { print; found = 1 }')
[ -n "$notice" ] || fail "no notice in $font"
# grep reads to the end (no -q), so that the texts before it never meet a closed pipe.
carries() { texts "$1" | grep -F "$notice" >/dev/null; }

carries "$font" || fail "the notice was not found even in $font"
for binary in "$@"; do
    ! carries "$binary" || fail "$binary carries the font $font"
done
echo "none of $# binaries carries $(basename "$font")"
