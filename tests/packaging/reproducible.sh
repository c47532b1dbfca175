#!/usr/bin/env bash
# Builds the Debian package of the checkout's commit twice, with
# scripts/package, from two clean clones at different paths and at different
# times, and expects the two to be the same byte for byte; where they differ,
# diffoscope shows how. Usage: reproducible.sh   (from the checkout)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d /var/tmp/quorvale-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
packages=()
for clone in "$work/first" "$work/second/at/another/depth"; do
    git clone -q "$PWD" "$clone"
    packages+=("$clone/$(cd "$clone" && scripts/package 2>/dev/null | tail -n1)")
done
if ! cmp "${packages[@]}"; then
    command -v diffoscope >/dev/null && diffoscope "${packages[@]}" >&2 || true
    fail "two builds of one commit differ"
fi
echo "two builds of $(git rev-parse --short HEAD) give the same $(basename "${packages[0]}")"
