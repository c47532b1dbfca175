#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program natively on Wayland under a headless sway, a tiling
# compositor that draws the window's frame itself: the window comes up
# floating with its title and application id, its frame fitted to its fixed
# size; full screen leaves it at that size; sway's own close request ends it.
# Usage: sway_window.sh PROGRAM
program=$1
source "$(dirname "$0")/session.sh"

# sway refuses to run as root: there it runs as nobody, in a runtime folder of
# that user's own (the program, as root, may still reach its socket).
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
    export XDG_RUNTIME_DIR=$runtime SWAYSOCK=${sockets[0]} WAYLAND_DISPLAY=${displays[0]##*/} QT_QPA_PLATFORM=wayland
    unwind_allocations_fully
}

# The program's window in sway's tree, as JSON.
window() { swaymsg -r -t get_tree | jq -c '.. | objects | select(.app_id? == "org.quorvale.Quorvale")'; }
field() { window | jq -r "$1"; }
# The frame's inside (without border and title) and the window's own size.
frame_inside() { field '"\(.window_rect.width)x\(.window_rect.height)"'; }
window_size() { field '"\(.geometry.width)x\(.geometry.height)"'; }

# Predicates for eventually, which runs them again until they hold.
shown() { [ -n "$(window)" ]; }
is() { [ "$(field "$1")" = "$2" ]; }
sized() { [ "$(window_size)" = "$1" ]; }
framed() { [ "$(frame_inside)" = "$1" ]; }

start_sway
"$program" >"$e2e_workdir/program.log" 2>&1 &
app_pid=$!
e2e_pids+=("$app_pid")
eventually shown || fail "no window: $(tail -n 5 "$e2e_workdir/program.log")"
eventually sized 514x336 || fail "window is $(window_size), not 514x336"
[ "$(field .name)" = Quorvale ] || fail "title: $(field .name)"
[ "$(field .type)" = floating_con ] || fail "a fixed-size window should float, not $(field .type)"
[ "$(frame_inside)" = 514x336 ] || fail "the frame holds $(frame_inside), the window is 514x336"

swaymsg '[app_id=org.quorvale.Quorvale] fullscreen enable' >/dev/null
eventually is .fullscreen_mode 1 || fail "not full screen"
sleep 1
[ "$(window_size)" = 514x336 ] || fail "full screen changed the fixed size: $(window_size)"
swaymsg '[app_id=org.quorvale.Quorvale] fullscreen disable' >/dev/null
eventually framed 514x336 || fail "the frame holds $(frame_inside) after full screen"

swaymsg '[app_id=org.quorvale.Quorvale] kill' >/dev/null
eventually program_ended || fail "the program did not end after sway's close request"
wait "$app_pid" || fail "the program ended with exit code $?: $(tail -n 20 "$e2e_workdir/program.log")"
echo "1 passed, 0 failed"
