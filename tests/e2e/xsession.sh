# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests on X11: a private X server for the duration
# of the test, the program started on it, and small helpers to look at its pixels.

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Starts Xvfb on a display it picks itself, waits until it answers there, and
# exports DISPLAY. A server started with -displayfd writes no lock file, so a
# starter that chooses by lock files (xvfb-run --auto-servernum) may try the
# same number; the later one fails to listen and moves on, or ends.
# -noreset: by default the server resets when its last client leaves, and
# refuses connections while it does; the check that it answers is such a
# client, so the program started next could fail to connect ("could not
# connect to display"), in about one start in ten.
start_x_server() {
    local xvfb
    exec 3>"$e2e_workdir/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$e2e_workdir/xvfb.log" 2>&1 &
    xvfb=$!
    e2e_pids+=("$xvfb")
    exec 3>&-
    # A busy machine may take a while to get the server listening.
    display_chosen() {
        [ -s "$e2e_workdir/display" ] || { kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended: $(cat "$e2e_workdir/xvfb.log")"; false; }
    }
    within 60 display_chosen || fail "Xvfb did not start: $(cat "$e2e_workdir/xvfb.log")"
    export DISPLAY=":$(head -n1 "$e2e_workdir/display")"
    eventually xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$e2e_workdir/xvfb.log")"
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb on $DISPLAY ended: $(cat "$e2e_workdir/xvfb.log")"
}

# Starts openbox and waits until it manages windows. Its check window
# (_NET_SUPPORTING_WM_CHECK) is up earlier, while it loads its settings: a
# window mapped then can stay unmapped until some later X event wakes it, so
# the wait is for the command it runs once it is ready.
start_openbox() {
    local ready=$e2e_workdir/openbox-ready
    openbox --sm-disable --startup "touch $(printf %q "$ready")" >"$e2e_workdir/openbox.log" 2>&1 &
    e2e_pids+=($!)
    eventually test -e "$ready" || fail "openbox did not start: $(cat "$e2e_workdir/openbox.log"); $(x_server_state)"
}

# For a failure's message: whether the X server still answers, and what it said.
x_server_state() {
    if xdpyinfo >/dev/null 2>&1; then echo "Xvfb answers on $DISPLAY"; else echo "Xvfb does not answer on $DISPLAY"; fi
    cat "$e2e_workdir/xvfb.log"
}

# Starts the program (with its arguments) and sets app_pid and app_window to its mapped window.
start_program() {
    "$@" >"$e2e_workdir/program.log" 2>&1 &
    app_pid=$!
    e2e_pids+=("$app_pid")
    # Generous: a program's first start in a fresh Wine prefix takes seconds. A window that goes
    # while xdotool looks at it makes it fail: look again.
    window_shown() {
        app_window=$(xdotool search --onlyvisible --name '^Quorvale$' 2>/dev/null | head -n1) || true
        [ -n "$app_window" ] || { program_ended && fail "the program ended: $(program_wrote)"; false; }
    }
    within 60 window_shown ||
        fail "no window titled Quorvale appeared; its windows: $(program_windows); it wrote: $(program_wrote)"
    xdotool windowfocus --sync "$app_window"
}

# For a failure's message: the last of what the program wrote.
program_wrote() { tail -n 20 "$e2e_workdir/program.log" 2>/dev/null; }

# For a failure's message: the program's top-level windows, mapped or not, with their titles and state.
program_windows() {
    local window
    for window in $(xdotool search --pid "$app_pid" 2>/dev/null); do
        echo "$window $(xprop -id "$window" _NET_WM_NAME WM_STATE 2>&1 | tr '\n' ' ')"
    done
}

# A window's inside as WIDTHxHEIGHT.
window_size() { xwininfo -id "$1" | sed -n 's/^  Width: \(.*\)$/\1/p; s/^  Height: \(.*\)$/\1/p' | paste -sd x; }

# A fingerprint of a rectangle of the program's window: WIDTHxHEIGHT+X+Y.
pixels() {
    import -window "$app_window" -crop "$1" +repage rgb:- | md5sum | cut -d' ' -f1
}

same_pixels() { [ "$(pixels "$1")" = "$(pixels "$2")" ]; }
different_pixels() { [ "$(pixels "$1")" != "$(pixels "$2")" ]; }
# Whether a rectangle shows, or no longer shows, a fingerprint taken before. As
# predicates for eventually they look again each time; "$(pixels ...)" written
# in eventually's arguments would be read once, before the first look.
shows() { [ "$(pixels "$1")" = "$2" ]; }
no_longer_shows() { [ "$(pixels "$1")" != "$2" ]; }

# Asks the window to close as a window manager's close button does (with
# REQUEST-CLOSE-TOOL) and expects the program to end with exit code 0.
close_program() {
    "$1" "$app_window"
    eventually program_ended || fail "the program did not end after the close request"
    wait "$app_pid" || fail "the program ended with exit code $?: $(program_wrote)"
}
