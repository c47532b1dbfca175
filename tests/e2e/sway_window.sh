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
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"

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
start_program "$program"
eventually shown || fail "no window in sway's tree: $(program_wrote)"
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
expect_program_to_end "sway's close request"
echo "1 passed, 0 failed"
