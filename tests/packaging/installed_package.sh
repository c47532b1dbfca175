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
source tests/e2e/xsession.sh
source tests/e2e/table.sh

root=$(scripts/debian-root "$release" base) || fail "no Debian $release root"
start_x_server
scripts/in-root --layer --bring "$package" "$root" bash -c '
    source scripts/lib/apt.sh
    apt_update >/dev/null
    apt_get install -y "./$1" >/dev/null
    [ -z "$(find /usr/share/fonts /usr/local/share/fonts -iname "tahoma*" 2>/dev/null)" ] ||
        { echo "Tahoma is installed: the glyphs would prove nothing" >&2; exit 1; }
    exec quorvale' installed "$package" >"$e2e_workdir/program.log" 2>&1 &
app_pid=$!
e2e_pids+=("$app_pid")
# Installing comes first: give it minutes.
for _ in $(seq 600); do
    app_window=$(xdotool search --onlyvisible --name '^Quorvale$' | head -n1) && [ -n "$app_window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "installing or starting failed: $(tail -n 20 "$e2e_workdir/program.log")"
    sleep 0.5
done
[ -n "$app_window" ] || fail "no window titled Quorvale appeared: $(tail -n 20 "$e2e_workdir/program.log")"

geometry=$(xwininfo -id "$app_window")
grep -q 'Width: 514$' <<<"$geometry" && grep -q 'Height: 336$' <<<"$geometry" ||
    fail "the window is not 514 by 336: $geometry"
# The first paint follows the mapping, late on a busy machine: look again for up to 30 s.
for _ in $(seq 30); do (check_glyphs) 2>/dev/null && break; sleep 1; done
check_glyphs
close_program "$request_close"
echo "1 passed, 0 failed: $package installs and runs on Debian $release"
