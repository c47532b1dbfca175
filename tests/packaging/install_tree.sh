#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty prefix and compares what lands there with
# installed-files.txt, so a missing or stray file shows up.
# Usage: install_tree.sh BUILD-DIR PREFIX
set -euo pipefail
build=$1
prefix=$2
source "$(dirname "$0")/../../scripts/lib/checks.sh"

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
diff -u "$(dirname "$0")/installed-files.txt" <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "installed files differ from installed-files.txt"

icon=$(grep '/icons/hicolor/' "$(dirname "$0")/installed-files.txt")
size=$(identify -format '%wx%h' "$prefix/$icon")
[ "$size" = 128x128 ] || fail "$icon is $size, its folder says 128x128"
echo "installed tree as expected"
