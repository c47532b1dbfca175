#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program under a real window manager on Xvfb and checks what
# it makes of the window: its fixed size, the hints that say so (no resize, no
# maximize), its title and icon, minimize, the window manager's forced full
# screen painting the whole window with the panels centred, the fixed size
# and its pixels back after it, and close.
# Usage: window_manager.sh openbox|fluxbox|xfwm4 PROGRAM REQUEST-CLOSE-TOOL
window_manager=$1
program=$2
request_close=$3
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"
source "$(dirname "$0")/pixels.sh"
source "$(dirname "$0")/table.sh"

# What its full screen does to the window: the screen's size, or the fixed size kept.
case $window_manager in
openbox) full_screen_size=514x336 ;;
fluxbox | xfwm4) full_screen_size=1024x768 ;;
*) fail "unknown window manager $window_manager" ;;
esac

# As a user does: fluxbox's default key, otherwise what the window menu's Fullscreen sends.
toggle_full_screen() {
    if [ "$window_manager" = fluxbox ]; then
        xdotool key alt+F11
    else
        wmctrl -i -r "$app_window" -b toggle,fullscreen
    fi
}

start_x_server
start_window_manager "$window_manager"
start_program "$program"

property() { xprop -id "$app_window" "$@"; }
# Predicates for eventually, which runs them again until they hold.
sized() { [ "$(client_size)" = "$1" ]; }
in_state() { [ "$(window_state)" = "$1" ]; }
has_icon() { grep -q 'Icon (128 x 128)' <<<"$(property -notype _NET_WM_ICON 2>/dev/null | head -n 1)"; }
client_size() { window_size "$app_window"; }

[ "$(client_size)" = 514x336 ] || fail "client area is $(client_size), not 514x336"
grep -q '= 0x3, 0x2c, 0x3a,' <<<"$(property _MOTIF_WM_HINTS)" ||
    fail "Motif hints should offer move, minimize and close, and draw no resize handles: $(property _MOTIF_WM_HINTS)"
grep -q 'minimum size: 514 by 336' <<<"$(property WM_NORMAL_HINTS)" &&
    grep -q 'maximum size: 514 by 336' <<<"$(property WM_NORMAL_HINTS)" ||
    fail "size hints are not fixed at 514x336: $(property WM_NORMAL_HINTS)"
[ "$(property _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Quorvale"' ] || fail "title: $(property _NET_WM_NAME)"
# The icon comes once the first frame is out.
eventually has_icon || fail "no 128x128 icon"
# What the window manager offers, as it tells pagers and task bars.
allowed=$(property _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" && fail "$window_manager offers $action: $allowed"
done

# The lower panel with the table but for its rounded corners, which blend with
# the picture beneath, and the picture left of it, at the fixed size.
panel=266x122+124+174
picture=100x160+10+170
table_drawn() {
    same_pixels "${cells[speed00]}" "${cells[speed07]}" && different_pixels "${cells[speed00]}" "${cells[temperature00]}"
}
eventually table_drawn || fail "the table is not drawn"
panel_before=$(pixels "$panel")
picture_before=$(pixels "$picture")

window_state() { property WM_STATE | sed -n 's/.*window state: //p'; }
xdotool windowminimize "$app_window"
eventually in_state Iconic || fail "not minimized: $(window_state)"
xdotool windowactivate "$app_window"
eventually in_state Normal || fail "not shown again: $(window_state)"
eventually shows "$panel" "$panel_before" || fail "the table's panel differs after minimize"

toggle_full_screen
if [ "$full_screen_size" = 514x336 ]; then
    sleep 1
    [ "$(client_size)" = 514x336 ] || fail "$window_manager should keep the fixed size in full screen: $(client_size)"
else
    eventually sized "$full_screen_size" || fail "not full screen: $(client_size)"
    # The layout in the middle, its panel as at the fixed size; around the panels nowhere the form's plain white.
    offset_x=$(((1024 - 514) / 2))
    offset_y=$(((768 - 336) / 2))
    eventually shows "266x122+$((124 + offset_x))+$((174 + offset_y))" "$panel_before" ||
        fail "the table's panel is not centred as it was"
    # Counted on the window as shown, with the panels blacked out and every other colour but white.
    # Drawing gives the picture an alpha channel in some versions of ImageMagick, which the mean would
    # count as a fourth of all pixels: without it, only what a person sees. The window may still be
    # repainting at its new size: look again until it is covered.
    panels="rectangle $((19 + offset_x)),$((19 + offset_y)) $((495 + offset_x)),$((316 + offset_y))"
    white_around_panels() {
        import -window "$app_window" "$e2e_workdir/full-screen.png"
        convert "$e2e_workdir/full-screen.png" -fill black -draw "$panels" -fill black +opaque white -alpha off \
            -format '%[fx:mean*w*h]' info:
    }
    covered() { [ "$(white_around_panels)" = 0 ]; }
    eventually covered ||
        fail "$(white_around_panels) white pixels around the panels: the picture does not cover the window"
fi
toggle_full_screen
eventually sized 514x336 || fail "not back at 514x336: $(client_size)"
eventually shows "$panel" "$panel_before" || fail "the table's panel differs after full screen"
eventually shows "$picture" "$picture_before" || fail "the picture differs after full screen"

close_program "$request_close"
echo "1 passed, 0 failed"
