#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's own title bar under a real pointer: weston on its X11 backend,
# inside a private X server, gets a seat that xdotool drives, and the program
# runs natively on Wayland in it. Clicks and moves below the bar reach the
# window (a field's step button steps it, the corner tag shows on hover); a
# right click on the bar asks for the window menu; dragging the bar moves the
# window; a press on a button let go elsewhere, over the other button
# included, does nothing; minimize hides the window; close ends the program.
# Usage: wayland_title_bar.sh PROGRAM WINDOW-IN-SCREENSHOT-TOOL
program=$1
window_in_screenshot=$2
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"
source "$(dirname "$0")/table.sh"

# Reads the window off a screenshot: frame_x, frame_y and frame_width, border and bar, the middles of the
# last two marks on its bar (the buttons) as minimize_x and close_x, and the
# bar's middle as buttons_y.
read_window() {
    screenshot "$e2e_workdir/screen.png"
    local window
    window=$("$window_in_screenshot" "$e2e_workdir/screen.png" "$weston_desktop" 514 336)
    read -r frame_x frame_y < <(sed -n 's/^frame [0-9]*x[0-9]*+\([0-9]*\)+\([0-9]*\)$/\1 \2/p' <<<"$window")
    read -r minimize_x close_x < <(sed -n 's/^marks.* \([0-9]*\)-\([0-9]*\) \([0-9]*\)-\([0-9]*\)$/\1 \2 \3 \4/p' <<<"$window" |
        awk '{ print int(($1 + $2) / 2), int(($3 + $4) / 2) }')
    frame_width=$(sed -n 's/^frame \([0-9]*\)x.*/\1/p' <<<"$window")
    bar=$(sed -n 's/^bar //p' <<<"$window")
    border=$(sed -n 's/^border //p' <<<"$window")
    buttons_y=$((bar / 2))
    grep -qx 'buttons 2' <<<"$window"
}

# Waits until the window is on screen at a place other than the given one.
window_shown_off() {
    for _ in $(seq 20); do
        read_window && [ "$frame_x $frame_y" != "$1" ] && return 0
        sleep 0.3
    done
    return 1
}

# Waits until no window is on screen.
window_gone() {
    for _ in $(seq 20); do
        screenshot "$e2e_workdir/screen.png"
        "$window_in_screenshot" "$e2e_workdir/screen.png" "$weston_desktop" 514 336 | grep -qx 'frame 0x0+0+0' &&
            return 0
        sleep 0.3
    done
    return 1
}

pointer() { xdotool mousemove --window "$output" "$1" "$2"; }
# How often the program has sent the xdg_toplevel request of that name.
requests() { sent_requests | grep -c "^xdg_toplevel\.$1(" || true; }
asked() { [ "$(requests "$1")" -gt 0 ]; }
# The pointer at a point of the window's content, as the layout places it.
pointer_in_content() { pointer $((frame_x + border + $1)) $((frame_y + bar + $2)); }

# A fingerprint of a box of the content on a new screenshot: WIDTHxHEIGHT+X+Y.
content_pixels() {
    local size=${1%%+*} at=${1#*+}
    screenshot "$e2e_workdir/box.png"
    convert "$e2e_workdir/box.png" -crop "$size+$((frame_x + border + ${at%+*}))+$((frame_y + bar + ${at#*+}))" +repage rgb:- |
        md5sum
}
# Waits until a box of the content no longer shows the given fingerprint.
content_changes_from() {
    for _ in $(seq 20); do
        [ "$(content_pixels "$1")" != "$2" ] && return 0
        sleep 0.3
    done
    return 1
}

start_x_server
# An output smaller than the X screen, so that the pointer can come in from outside (below).
start_weston x11 --width=1000 --height=740
output=$(timeout 10 xdotool search --sync --class '^Weston Compositor$') || fail "weston's window did not appear"
# weston's X11 backend learns where the pointer is only when it enters weston's
# window, which it started inside of: lead it out, so that its first move enters.
xdotool mousemove 1010 760

start_program "$program"
window_shown_off none || fail "no window with its two buttons appeared"
# The two buttons side by side at the right end: close a half button in from
# the border, minimize one button further, with no gap where maximize would be.
half_button=$((frame_width - border - close_x))
pitch=$((close_x - minimize_x))
[ $((pitch - 2 * half_button)) -ge -2 ] && [ $((pitch - 2 * half_button)) -le 2 ] ||
    fail "minimize is $pitch pixels left of close, whose middle is $half_button in from the border: not side by side"

# Below the bar the window takes the pointer: the corner tag shows while it is
# over the picture, and a click on the first field's up button steps the field,
# which shows in row 00's speed.
tag=82x15+430+1
pointer_in_content 250 200
no_tag=$(content_pixels "$tag")
pointer_in_content 470 8
content_changes_from "$tag" "$no_tag" || fail "the corner tag did not show under the pointer"
speed=${cells[speed00]}
speed_before=$(content_pixels "$speed")
pointer_in_content 147 67
xdotool click 1
content_changes_from "$speed" "$speed_before" || fail "a click on the first field's up button did not step it"

# Drag the bar, away from the title, by 100 across and 50 down.
start="$frame_x $frame_y"
moves_asked=$(requests move)
pointer $((frame_x + 120)) $((frame_y + buttons_y))
xdotool mousedown 1
# The program answers the press by asking the compositor to move the window,
# which it does only while the button is still held: move once it has asked.
asked_to_move() { [ "$(requests move)" -gt "$moves_asked" ]; }
eventually asked_to_move ||
    fail "a press on the bar did not ask to move the window"
for step in $(seq 10); do pointer $((frame_x + 120 + step * 10)) $((frame_y + buttons_y + step * 5)); done
xdotool mouseup 1
window_shown_off "$start" || fail "dragging the title bar did not move the window"
[ "$frame_x $frame_y" = "$((${start% *} + 100)) $((${start#* } + 50))" ] ||
    fail "the window went from $start to $frame_x $frame_y, not 100 across and 50 down"

# A right click on the bar asks the compositor for the window menu.
pointer $((frame_x + 120)) $((frame_y + buttons_y))
xdotool click 3
eventually asked show_window_menu || fail "a right click on the bar asked for no window menu"

# Press on close, leave the button, let go: nothing happens.
pointer $((frame_x + close_x)) $((frame_y + buttons_y))
xdotool mousedown 1
pointer $((frame_x + 250)) $((frame_y + 200))
xdotool mouseup 1
sleep 1
kill -0 "$app_pid" 2>/dev/null && read_window || fail "a press on close let go elsewhere closed the window"

# Press on minimize, let go over close: nothing happens either.
place="$frame_x $frame_y"
pointer $((frame_x + minimize_x)) $((frame_y + buttons_y))
xdotool mousedown 1
pointer $((frame_x + close_x)) $((frame_y + buttons_y))
xdotool mouseup 1
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "a press on minimize let go over close ended the program"
read_window && [ "$frame_x $frame_y" = "$place" ] || fail "a press on minimize let go over close hid the window"

# Minimize hides the window; the program goes on.
pointer $((frame_x + minimize_x)) $((frame_y + buttons_y))
xdotool click 1
window_gone || fail "minimize left the window on screen"
kill -0 "$app_pid" 2>/dev/null || fail "minimize ended the program"
stop_program

# Close ends the program, as closing its window does.
start_program "$program"
window_shown_off none || fail "no window on the second start"
pointer $((frame_x + close_x)) $((frame_y + buttons_y))
xdotool click 1
expect_program_to_end "a click on close"
echo "1 passed, 0 failed"
