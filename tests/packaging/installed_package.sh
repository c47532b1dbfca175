#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a Debian package of Quorvale as a user does (apt, with what it
# depends on and recommends) into a clean root of the package's own release,
# which has no Tahoma: a throwaway layer over scripts/debian-root's base root.
# Starts quorvale from the system path there, on a private X server of this
# machine, and checks that its window maps at its size with every caption and
# cell drawn in the layout's Tahoma-metric glyphs, and that a window manager's
# close request ends it with exit code 0.
# Usage: installed_package.sh PACKAGE RELEASE REQUEST-CLOSE-TOOL
#   (as root, from the checkout; PACKAGE relative to it)
package=$1
release=$2
request_close=$(realpath "$3")
source scripts/lib/x11.sh
source scripts/lib/program.sh
source tests/e2e/table.sh

root=$(scripts/debian-root "$release" base) || fail "no Debian $release root"
start_x_server
run_program scripts/in-root --layer --bring "$package" "$root" bash -c '
    source scripts/lib/apt.sh
    source scripts/lib/checks.sh
    apt_update >/dev/null
    apt_get install -y "./$1" >/dev/null
    [ -z "$(find /usr/share/fonts /usr/local/share/fonts -iname "tahoma*" 2>/dev/null)" ] ||
        fail "Tahoma is installed: the glyphs would prove nothing"
    exec quorvale' installed "$package"
# Installing comes first: give it minutes.
await_window 600

geometry=$(xwininfo -id "$app_window")
grep -q 'Width: 514$' <<<"$geometry" && grep -q 'Height: 336$' <<<"$geometry" ||
    fail "the window is not 514 by 336: $geometry"
# The first paint follows the mapping, late on a busy machine: look again, and once more for the message.
glyphs_drawn() { (check_glyphs) 2>/dev/null; }
eventually glyphs_drawn || check_glyphs
close_program "$request_close"
echo "1 passed, 0 failed: $package installs and runs on Debian $release"
