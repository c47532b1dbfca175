# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what starts the program and looks at it, on the display that
# x11.sh or wayland.sh started: the end-to-end tests, scripts/screenshot and
# scripts/screenshot-wayland. Starts it and waits for its window, ends it,
# and tells what it wrote for a failure's message.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Starts the program (a command and its arguments) and waits for its window,
# which on X11 then gets the keyboard for the keys a test sends. Sets app_pid,
# and on X11 app_window.
start_program() {
    run_program "$@"
    await_window
    on_wayland || xdotool windowfocus --sync "$app_window"
}

# Starts the program in the background, what it writes in program.log, and
# on Wayland its protocol there too; sets app_pid.
run_program() {
    local protocol=()
    ! on_wayland || protocol=(WAYLAND_DEBUG=client)
    env "${protocol[@]}" "$@" >"$e2e_workdir/program.log" 2>&1 &
    app_pid=$!
    e2e_pids+=("$app_pid")
}

# Waits for the program's window, for up to the given number of seconds or
# else a minute (generous: a program's first start in a fresh Wine prefix
# takes seconds), and fails at once if the program ends. On Wayland the
# window is there with its first frame; on X11 once a window titled Quorvale
# is mapped (app_window).
await_window() {
    if on_wayland; then
        within "${1:-60}" frame_sent || fail "no frame from the program; it wrote: $(program_wrote)"
    else
        within "${1:-60}" window_mapped ||
            fail "no window titled Quorvale appeared; its windows: $(program_windows); it wrote: $(program_wrote)"
    fi
}

on_wayland() { [ "${QT_QPA_PLATFORM:-}" = wayland ]; }

# grep reads to the end (no -q), so that sed never meets a closed pipe.
frame_sent() { sent_requests | grep '^wl_surface\.attach(wl_buffer' >/dev/null || still_starting; }

# A window that goes while xdotool looks at it makes it fail: look again.
window_mapped() {
    app_window=$(xdotool search --onlyvisible --name '^Quorvale$' 2>/dev/null | head -n1) || true
    [ -n "$app_window" ] || still_starting
}

# For a wait for the window: not yet, or a failure once the program has ended.
still_starting() {
    ! program_ended || fail "the program ended: $(program_wrote)"
    false
}

# Whether the program started as app_pid has ended.
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# For a failure's message: the last of what the program wrote, but its Wayland protocol.
program_wrote() { { grep -v '^\[[^]]*\] ' "$e2e_workdir/program.log" 2>/dev/null || true; } | tail -n 20; }

# For a failure's message: the program's top-level windows on X11, mapped or not, with their titles and state.
program_windows() {
    local window
    for window in $(xdotool search --pid "$app_pid" 2>/dev/null); do
        echo "$window $(xprop -id "$window" _NET_WM_NAME WM_STATE 2>&1 | tr '\n' ' ')"
    done
}

# The requests the program has sent on Wayland so far, one a line as
# INTERFACE.REQUEST(ARGUMENTS), without object ids. libwayland's debug lines
# differ by version: up to 1.22 "[TIME]  -> wl_surface@13.attach(wl_buffer@17, 0, 0)",
# from 1.23 on with the queue's name and "#" for "@":
# "[TIME] {Default Queue}  -> wl_surface#13.attach(...)".
sent_requests() {
    sed -nE '/^\[[^]]*\] (\{[^}]*\} )? -> /{ s///; s/([a-z_0-9]+)[@#][0-9]+/\1/g; p; }' "$e2e_workdir/program.log"
}

# Asks the window to close as a window manager's close button does (with
# REQUEST-CLOSE-TOOL) and expects the program to end with exit code 0.
close_program() {
    "$1" "$app_window"
    expect_program_to_end "the close request"
}

# Expects the program, asked to end in the way the words say, to end with exit code 0.
expect_program_to_end() {
    eventually program_ended || fail "the program did not end after $1"
    wait "$app_pid" || fail "the program ended with exit code $? after $1: $(program_wrote)"
}

stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}
