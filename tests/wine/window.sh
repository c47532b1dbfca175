#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Quorvale.exe under Wine on a real X server, seen from both sides. Windows
# reports the frame: fixed, no maximize box, and the client size. The
# pixels show each field rewriting exactly its own cells, Tab and the Enter
# ring moving the focus, every text drawn with its glyphs and the hover tag;
# a window manager's close request ends the program with exit code 0.
# Also reads the executable's version resource.
# Usage: window.sh QUORVALE-UNDER-WINE WINDOW-PROBE QUORVALE-EXE
program=$1
probe=$2
exe=$3
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/../e2e/table.sh"

start_x_server
# Wine ties its desktop to the X server of its first program: the server comes first.
version=$(wine "$probe" version "$exe" | tr -d '\r')
for entry in 'ProductName=Quorvale' 'ProductVersion=[0-9]+\.[0-9]+\.[0-9]+' 'FileDescription=Quorvale, .+' \
    'LegalCopyright=Copyright .+' 'OriginalFilename=Quorvale.exe'; do
    grep -qxE "$entry" <<<"$version" || fail "the version resource lacks $entry: $version"
done
start_program "$program"

geometry=$(xwininfo -id "$app_window")
grep -q 'Width: 514$' <<<"$geometry" || fail "client area is not 514 wide: $geometry"
grep -q 'Height: 336$' <<<"$geometry" || fail "client area is not 336 high: $geometry"
view=$(windows_view "$probe")
for fact in thickframe=0 maximizebox=0 minimizebox=1 sysmenu=1 client=514x336 state=normal; do
    grep -qx "$fact" <<<"$view" || fail "Windows does not report $fact: $view"
done
# Centred as on Linux: the client area, whose place the toolkit sets.
grep -q 'Absolute upper-left X:  255$' <<<"$geometry" || fail "window not centred across: $geometry"
grep -q 'Absolute upper-left Y:  216$' <<<"$geometry" || fail "window not centred down: $geometry"

check_glyphs

# Each step's keys, then the cells that must change; every other cell must not.
# The first field has the focus with its text selected, as has each field entered with Tab or Enter.
steps=(
    "type 10|speed00 speed01 speed02"
    "key Tab; type 10|speed07"
    "key Tab; type 52|speed26"
    "key Tab; type 185|direction00 direction01 direction02"
    "key Tab; type 90|direction07"
    "key Tab; type 180|direction26"
    "key Tab; type 5; key Home minus|temperature00 temperature01 temperature02 temperature07 temperature26"
    "key Tab; type 10|direction00 direction01 direction02 direction07 direction26"
    "key Return; type 7|speed00 speed01 speed02"
)
for step in "${steps[@]}"; do
    IFS='|' read -r keys changing <<<"$step"
    before=$(table_fingerprints)
    IFS=';' read -ra actions <<<"$keys"
    for action in "${actions[@]}"; do
        read -r how what <<<"$action"
        if [ "$how" = type ]; then xdotool type --delay 50 "$what"; else xdotool key $what; fi
    done
    eventually cells_changed_exactly "$before" $changing ||
        fail "after '$keys' the changed cells are not exactly: $changing"
done

# The hover tag: empty at start, shown while the pointer is inside its box, gone after. The
# pointer moves on a little at each look, as a hand's does: now and then Wine passes a single
# move of the pointer on only seconds later.
tag=82x15+430+1
bare=$(pixels "$tag")
pointer_at() { xdotool mousemove --window "$app_window" $(($1 + RANDOM % 3)) "$2"; }
tag_shown() { pointer_at 470 8 && [ "$(pixels "$tag")" != "$bare" ]; }
tag_gone() { pointer_at 250 200 && [ "$(pixels "$tag")" = "$bare" ]; }
eventually tag_shown || fail "the hover tag did not appear"
eventually tag_gone || fail "the hover tag did not go away"

close_program "$request_close"
echo "1 passed, 0 failed"
