# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what needs a private X server: the tests on X11 and under Wine,
# scripts/run without a display, scripts/screenshot, scripts/bench and
# scripts/test-windows. The server, a window manager on it, and what a
# failure's message tells of them.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Starts Xvfb on a display it picks itself, waits until it answers there, and
# points what runs after it there: DISPLAY, and no Wayland display or
# platform that a toolkit would take instead. A server started with
# -displayfd writes no lock file, so a starter that chooses by lock files
# (xvfb-run --auto-servernum) may try the same number; the later one fails
# to listen and moves on, or ends.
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
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    eventually xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$e2e_workdir/xvfb.log")"
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb on $DISPLAY ended: $(cat "$e2e_workdir/xvfb.log")"
}

# For a failure's message: whether the X server still answers, and what it said.
x_server_state() {
    if xdpyinfo >/dev/null 2>&1; then echo "Xvfb answers on $DISPLAY"; else echo "Xvfb does not answer on $DISPLAY"; fi
    cat "$e2e_workdir/xvfb.log"
}

# Starts a window manager (openbox, fluxbox or xfwm4) in a home of its own,
# without a session manager, and waits until it manages windows.
start_window_manager() {
    local name=$1 home=$e2e_workdir/$1-home ready=$e2e_workdir/$1-ready command
    mkdir -p "$home"
    case $name in
    openbox)
        # Its check window (_NET_SUPPORTING_WM_CHECK) is up earlier, while it
        # loads its settings: a window mapped then can stay unmapped until
        # some later X event wakes it, so the wait is for the command it runs
        # once it is ready.
        command=(openbox --sm-disable --startup "touch $(printf %q "$ready")") ;;
    fluxbox)
        # Its default style sets the desktop's picture with a tool it may not find, which then says so in a window.
        mkdir -p "$home/.fluxbox"
        echo 'background: none' >"$home/.fluxbox/overlay"
        command=(fluxbox) ;;
    xfwm4)
        # Its settings come over D-Bus, from a settings service the bus starts in the same home.
        HOME=$home start_session_bus
        # No compositing on Xvfb.
        command=(xfwm4 --compositor=off --sm-client-disable) ;;
    *) fail "unknown window manager $name" ;;
    esac
    HOME=$home "${command[@]}" >"$e2e_workdir/$name.log" 2>&1 &
    e2e_pids+=($!)
    managing() {
        if [ "$name" = openbox ]; then
            test -e "$ready"
        else
            # The check window by which it announces itself.
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
        fi
    }
    eventually managing || fail "$name did not start: $(cat "$e2e_workdir/$name.log"); $(x_server_state)"
}
