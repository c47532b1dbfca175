#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs an AppStream check without the network (appstreamcli validate FILE, or
# validate-tree PREFIX) and fails on any error or warning but one:
# url-homepage-missing. The project has no homepage, and naming one it does
# not have would be worse. AppStream 1.0 (Debian 13) warns about it, 0.16
# (Debian 12) does not. Usage: appstream_valid.sh validate|validate-tree PATH
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/checks.sh"
output=$(appstreamcli "$1" --no-net "$2" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 0 ] && exit 0

allowed='^ *W: [^ ]+: url-homepage-missing$'
others=$(grep -E '^ *[EW]: ' <<<"$output" | grep -vE "$allowed")
if grep -qE "$allowed" <<<"$output" && [ -z "$others" ]; then
    echo "passed: the one warning left is the missing homepage, which the project does not have"
    exit 0
fi
fail "appstreamcli $1 found faults"
