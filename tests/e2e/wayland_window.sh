#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program natively on Wayland, under a headless weston. The
# protocol shows that the window comes up with its title, its application id
# and a fixed size (which keeps compositors that draw title bars themselves
# from offering maximize); a screenshot shows that the title bar drawn by the
# program offers minimize and close but no maximize, also at twice the scale.
# Qt's own title bar, chosen on purpose, shows that a third button would be seen.
# Usage: wayland_window.sh PROGRAM WINDOW-IN-SCREENSHOT-TOOL
program=$1
window_in_screenshot=$2
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"

# Reads the window off screenshots (CONTENT-WIDTH CONTENT-HEIGHT) until its title bar shows WANTED buttons.
title_bar_shows() {
    local wanted=$1
    for _ in $(seq 20); do
        screenshot "$e2e_workdir/screen.png"
        window=$("$window_in_screenshot" "$e2e_workdir/screen.png" "$weston_desktop" "$2" "$3")
        grep -qx "buttons $wanted" <<<"$window" && return 0
        sleep 0.5
    done
    echo "$window" >&2
    return 1
}

# The arguments of the last xdg_toplevel request of that name.
sent() { sent_requests | sed -n "s/^xdg_toplevel\.$1(\(.*\))\$/\1/p" | tail -n1; }

start_weston headless
start_program "$program"
[ "$(sent set_title)" = '"Quorvale"' ] || fail "title: $(sent set_title)"
[ "$(sent set_app_id)" = '"org.quorvale.Quorvale"' ] || fail "application id: $(sent set_app_id)"
[ -n "$(sent set_min_size)" ] && [ "$(sent set_min_size)" = "$(sent set_max_size)" ] ||
    fail "not of a fixed size: minimum $(sent set_min_size), maximum $(sent set_max_size)"
title_bar_shows 2 514 336 || fail "the title bar does not offer exactly minimize and close"
grep -qx 'border 1' <<<"$window" && grep -qx 'bar 30' <<<"$window" || fail "not the program's own title bar: $window"
stop_program

start_program env QT_WAYLAND_DECORATION=bradient "$program"
title_bar_shows 3 514 336 || fail "Qt's own title bar should show minimize, maximize and close"
stop_program

# On an output of twice the scale the same title bar, drawn at twice the pixels.
start_weston headless --scale=2
start_program "$program"
title_bar_shows 2 1028 672 || fail "at twice the scale the title bar does not offer exactly minimize and close"
grep -qx 'border 2' <<<"$window" && grep -qx 'bar 60' <<<"$window" || fail "title bar not doubled: $window"
stop_program
echo "1 passed, 0 failed"
