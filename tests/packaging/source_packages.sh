#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the set-up on the apt sources machines have, each in a clean root of
# the release (a throwaway layer over scripts/debian-root's base root): the
# one-line format, the deb822 format, and both at once naming the same suites
# with different Signed-By, which apt refuses among source lines. In each,
# scripts/deb-src must find a source package's files through its private
# configuration while the machine's own (/etc/apt, its package lists) stays
# as it was, but for a source list that an earlier scripts/deb-src wrote. In
# the first, the package manager calls must wait for another run's locks.
# Usage: source_packages.sh RELEASE   (as root, or through sudo, from the checkout)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/checks.sh"

if [ "${1:-}" != --inside ]; then
    root=$(scripts/debian-root "$1" base)
    for sources in one-line deb822 both; do
        scripts/in-root --layer "$root" tests/packaging/source_packages.sh --inside "$sources" ||
            fail "as above, with the apt sources $sources"
    done
    echo "3 passed, 0 failed: source packages found with either format of apt sources, and both at once"
    exit 0
fi

sources=$2
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=http://deb.debian.org/debian
security=http://deb.debian.org/debian-security
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

rm -f /etc/apt/sources.list /etc/apt/sources.list.d/*
if [ "$sources" != deb822 ]; then
    printf 'deb [signed-by=%s] %s %s main\n' "$keyring" "$mirror" "$codename" "$keyring" "$mirror" "$codename-updates" \
        "$keyring" "$security" "$codename-security" >/etc/apt/sources.list
fi
if [ "$sources" != one-line ]; then
    # Without Signed-By: apt refuses a suite's source lines whose Signed-By differ.
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n\n' \
        "$mirror/" "$codename $codename-updates" "$security" "$codename-security" |
        sed '$d' >/etc/apt/sources.list.d/debian.sources
fi
case $sources in
one-line)
    # Someone's own source list, under the name earlier versions of the script used: it stays.
    sed 's/^deb /deb-src /; 1q' /etc/apt/sources.list >/etc/apt/sources.list.d/quorvale-deb-src.list ;;
deb822)
    # What an earlier scripts/deb-src wrote for this machine: it goes.
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/quorvale-deb-src.sources ;;
esac

machine() { find /etc/apt /var/lib/apt/lists -type f -exec sha256sum {} + | sort; }
before=$(machine | grep -v quorvale-deb-src.sources || true)

uris=$(scripts/deb-src source --print-uris qt6-base) || fail "scripts/deb-src failed"
grep -q "^'$mirror/pool/main/q/qt6-base/qt6-base_.*\.dsc'" <<<"$uris" ||
    fail "no qt6-base source package found: $uris"
[ "$(machine)" = "$before" ] || fail "the machine's apt configuration changed: $(diff <(echo "$before") <(machine))"

if [ "$sources" = one-line ]; then
    source scripts/lib/apt.sh
    # Another run holding the package lists' lock, then dpkg's: both are waited for, and named.
    for lock in /var/lib/apt/lists/lock /var/lib/dpkg/lock-frontend; do
        held=$(mktemp)
        tests/packaging/hold_apt_lock.pl "$lock" 8 >"$held" &
        until [ -s "$held" ]; do
            kill -0 $! 2>/dev/null || fail "could not hold $lock"
            sleep 0.1
        done
        if [ "$lock" = /var/lib/apt/lists/lock ]; then
            output=$(apt_update 2>&1) || fail "apt-get update did not wait for the lock: $output"
        else
            output=$(apt_get install -y --no-install-recommends hello 2>&1) ||
                fail "apt-get install did not wait for the lock: $output"
        fi
        grep -m1 "$lock" <<<"$output" || fail "waiting for $lock, nothing said so: $output"
        wait
    done
fi
echo "$sources: passed"
