# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests on Wayland: a private weston for the duration of the
# test, showing a plain desktop without a panel, and its screenshots.

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# The desktop's colour, which neither the window nor a title bar uses.
weston_desktop=3f1f5f

# Starts weston on the given backend (headless, or x11 inside the X server
# that DISPLAY names, which gives it a seat), with any further options (which
# win over the size given here), and
# points what runs after it there (WAYLAND_DISPLAY, QT_QPA_PLATFORM).
start_weston() {
    local backend=$1
    shift
    # weston wants a runtime folder that only its user can read; a session without one gets its own.
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        export XDG_RUNTIME_DIR=$e2e_workdir/runtime
        mkdir -m 0700 "$XDG_RUNTIME_DIR"
    fi
    local socket=quorvale-test-$$-${#e2e_pids[@]}
    printf '[shell]\nbackground-color=0xff%s\npanel-position=none\n' "$weston_desktop" >"$e2e_workdir/weston.ini"
    # --debug offers the screenshot interface; --idle-time=0 keeps the output from blanking (and from
    # ignoring screenshot requests) in long runs.
    weston --backend="$backend-backend.so" --use-pixman --width=1024 --height=768 --socket="$socket" \
        --config="$e2e_workdir/weston.ini" --idle-time=0 --debug "$@" >"$e2e_workdir/weston.log" 2>&1 &
    e2e_pids+=($!)
    eventually [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$e2e_workdir/weston.log")"
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    unwind_allocations_fully
}

# Starts a program there, with any VARIABLE=VALUE given after it, its protocol
# logged to protocol.log, and waits for its first frame; sets app_pid.
start_on_weston() {
    local program=$1
    shift
    env "$@" WAYLAND_DEBUG=client "$program" >"$e2e_workdir/protocol.log" 2>&1 &
    app_pid=$!
    e2e_pids+=("$app_pid")
    frame_sent() {
        sent_requests | grep -q '^wl_surface\.attach(wl_buffer' ||
            { program_ended && fail "the program ended: $(tail -n 5 "$e2e_workdir/protocol.log")"; false; }
    }
    within 60 frame_sent || fail "no frame from the program"
}

# The requests the program has sent so far, one a line as INTERFACE.REQUEST(ARGUMENTS),
# without object ids. libwayland's debug lines differ by version: up to 1.22
# "[TIME]  -> wl_surface@13.attach(wl_buffer@17, 0, 0)", from 1.23 on with the
# queue's name and "#" for "@": "[TIME] {Default Queue}  -> wl_surface#13.attach(...)".
sent_requests() {
    sed -nE '/^\[[^]]*\] (\{[^}]*\} )? -> /{ s///; s/([a-z_0-9]+)[@#][0-9]+/\1/g; p; }' "$e2e_workdir/protocol.log"
}

stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

# Takes a screenshot of the whole desktop into the given PNG file.
screenshot() {
    rm -f "$e2e_workdir"/wayland-screenshot-*.png
    (cd "$e2e_workdir" && timeout 20 weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$e2e_workdir"/wayland-screenshot-*.png "$1"
}
