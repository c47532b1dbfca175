#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The zip holds one folder named like the zip, with exactly the files of
# packaged-files.txt. Usage: zip_contents.sh ZIP
set -euo pipefail
zip=$1
source "$(dirname "$0")/../../scripts/lib/checks.sh"
[ -f "$zip" ] || fail "no zip at $zip (scripts/build-windows makes it)"
top=$(basename "$zip" .zip)
diff -u <(sed "s|^|$top/|" "$(dirname "$0")/packaged-files.txt" | sort) <(zipinfo -1 "$zip" | grep -v '/$' | sort) ||
    fail "the zip's files differ from packaged-files.txt"
echo "1 passed, 0 failed"
