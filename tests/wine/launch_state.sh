#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The launcher's request for the first window state is honoured: `start /min`
# (what a shortcut set to Run: Minimized does) starts the window minimized,
# `start /max` maximized, the frame fixed all the same. Each start is ended
# by a window manager's close request, with exit code 0.
# Usage: launch_state.sh QUORVALE-EXE WINDOW-PROBE
program=$1
probe=$2
source "$(dirname "$0")/session.sh"

window_found() { windows_view "$probe" | grep -qx found=1; }

start_x_server
for request in min:minimized max:maximized; do
    # With /wait, start ends with the program and passes on its exit code.
    run_program wine start /wait "/${request%%:*}" /unix "$program"
    eventually window_found || fail "no window titled Quorvale appeared: $(cat "$e2e_workdir/program.log")"
    view=$(windows_view "$probe")
    for fact in "state=${request#*:}" thickframe=0 maximizebox=0; do
        grep -qx "$fact" <<<"$view" || fail "started with /${request%%:*}, Windows does not report $fact: $view"
    done
    app_window=$(xdotool search --name '^Quorvale$' | head -n1)
    close_program "$request_close"
done
echo "1 passed, 0 failed"
