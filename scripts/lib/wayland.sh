# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what runs the program natively on Wayland: the tests there and
# scripts/screenshot-wayland. A private compositor, weston or sway, and
# weston's screenshots.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# weston's desktop colour, which neither the window nor a title bar uses.
weston_desktop=3f1f5f

# Starts weston on the given backend (headless, or x11 inside the X server
# that DISPLAY names, which gives it a seat), showing a plain desktop without
# a panel, with any further options (which win over the size given here).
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
    use_compositor "$socket"
}

# Starts a headless sway, a tiling compositor that draws windows' frames
# itself, and exports SWAYSOCK for swaymsg. sway refuses to run as root:
# there it runs as nobody, in a runtime folder of that user's own (the
# program, as root, may still reach its socket).
start_sway() {
    local runtime=$e2e_workdir/sway
    mkdir -m 0700 "$runtime"
    printf 'output HEADLESS-1 resolution 1024x768\n' >"$runtime/config"
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chmod o+x "$e2e_workdir"
        chown -R 65534:65534 "$runtime"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    "${as_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway --config "$runtime/config" >"$e2e_workdir/sway.log" 2>&1 &
    e2e_pids+=($!)
    sway_ready() { compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && compgen -G "$runtime/wayland-*.lock" >/dev/null; }
    eventually sway_ready || fail "sway did not start: $(cat "$e2e_workdir/sway.log")"
    local sockets=("$runtime"/sway-ipc.*.sock) displays=("$runtime"/wayland-*.lock)
    displays[0]=${displays[0]%.lock}
    export XDG_RUNTIME_DIR=$runtime SWAYSOCK=${sockets[0]}
    use_compositor "${displays[0]##*/}"
}

# Points what runs after it at the compositor on the given socket.
use_compositor() {
    export WAYLAND_DISPLAY=$1 QT_QPA_PLATFORM=wayland
    # For a program on Wayland in the sanitizer run: Mesa's EGL, which Qt's
    # Wayland client asks for a GPU, keeps an allocation made by a driver
    # module it unloads again. Only unwinding in full reaches, below it, what
    # lsan.supp passes over.
    [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
}

# Takes a screenshot of weston's whole desktop into the given PNG file.
screenshot() {
    rm -f "$e2e_workdir"/wayland-screenshot-*.png
    (cd "$e2e_workdir" && timeout 20 weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$e2e_workdir"/wayland-screenshot-*.png "$1"
}
