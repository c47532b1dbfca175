#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's commands as a user with sudo rights would, from a checkout
# in their home, in a clean root of the release (a throwaway layer over
# scripts/debian-root's base root, with sudo added): scripts/run must build
# Quorvale and start it (on Xvfb), then the given test command must pass.
# Afterwards nothing in the user's home, the checkout and its build folders
# included, may belong to anyone else. Too long for CI, which runs as root:
# a check to run by hand (docs/testing.md).
# Usage: sudo_user.sh RELEASE [TEST-COMMAND]   (as root, or through sudo, from the checkout)
#   e.g. sudo_user.sh bookworm 'QUORVALE_SKIP_DEBIAN13=1 QUORVALE_SKIP_WINDOWS=1 scripts/test'
set -euo pipefail
root=$(scripts/debian-root "$1" base)
test_command=${2:-}

scripts/in-root --layer "$root" bash -c '
    set -euo pipefail
    source scripts/lib/apt.sh
    source scripts/lib/checks.sh
    apt_update >/dev/null
    apt_get install -y --no-install-recommends sudo procps >/dev/null  # procps: pgrep, to find the program
    # The test command enters roots of its own with throwaway layers in /var/tmp, and overlayfs
    # refuses a layer that lies on overlayfs, as all of this root does: a file system of their own.
    mount -t tmpfs tmpfs /var/tmp
    useradd --create-home --shell /bin/bash builder
    # The user would type a password; here nobody is there to.
    echo "builder ALL=(ALL:ALL) NOPASSWD: ALL" >/etc/sudoers.d/builder
    cp -r /build/quorvale /home/builder/quorvale
    chown -R builder:builder /home/builder/quorvale
    as_builder() { runuser -u builder -- env -u DISPLAY HOME=/home/builder bash -c "cd ~/quorvale && $1"; }
    all_theirs() {
        others=$(find /home/builder ! -user builder)
        [ -z "$others" ] || fail "after $1, not the user'"'"'s: $others"
        echo "passed: after $1, nothing in /home/builder belongs to anyone else"
    }

    as_builder "scripts/run" &
    run=$!
    # Building comes first: give it an hour. The program runs on its own Xvfb, whose display its environment names.
    started() { program=$(pgrep -u builder -x quorvale) || { kill -0 "$run" 2>/dev/null || fail "scripts/run ended"; false; }; }
    within 3600 started || fail "scripts/run started no program"
    display=$(tr "\0" "\n" </proc/"$program"/environ | grep -E "^(DISPLAY|XAUTHORITY)=")
    shown() { window=$(env $display xdotool search --onlyvisible --name "^Quorvale$"); }
    eventually shown || fail "no window titled Quorvale"
    echo "scripts/run as builder: Quorvale started, window $window"
    pkill -u builder -x Xvfb
    wait || true
    all_theirs scripts/run

    [ -z "$1" ] || { as_builder "$1"; all_theirs "$1"; }
' sudo_user "$test_command"
