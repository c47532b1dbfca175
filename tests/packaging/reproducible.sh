#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the checkout's commit twice, from two clean clones at different paths
# and at different times, and expects the same artefacts byte for byte: every
# file that BUILD-COMMAND leaves in OUTPUT-FOLDER. Where they differ,
# diffoscope shows how.
# Usage: reproducible.sh BUILD-COMMAND OUTPUT-FOLDER   (from the checkout)
#   e.g. reproducible.sh scripts/package build/package
set -euo pipefail
command=$1
output=$2
source "$(dirname "$0")/../../scripts/lib/checks.sh"

work=$(mktemp -d /var/tmp/quorvale-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
clones=("$work/first" "$work/second/at/another/depth")
for clone in "${clones[@]}"; do
    git clone -q "$PWD" "$clone"
    (cd "$clone" && "$command" >"$work/build.log" 2>&1) || { cat "$work/build.log" >&2; fail "$command failed"; }
done

first=${clones[0]}/$output
second=${clones[1]}/$output
artefacts=$(cd "$first" && find . -maxdepth 1 -type f -printf '%P\n' | sort)
[ -n "$artefacts" ] || fail "$command left nothing in $output"
[ "$artefacts" = "$(cd "$second" && find . -maxdepth 1 -type f -printf '%P\n' | sort)" ] ||
    fail "the two builds left different files in $output"
for artefact in $artefacts; do
    if ! cmp -s "$first/$artefact" "$second/$artefact"; then
        ! command -v diffoscope >/dev/null || diffoscope "$first/$artefact" "$second/$artefact" >&2 || true
        fail "two builds of one commit give different $artefact"
    fi
done
echo "two builds of $(git rev-parse --short HEAD) give the same $(echo $artefacts)"
