#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on a real X server, types into it with real key
# events, checks the table through its pixels, and closes it as a window
# manager would. Usage: window.sh PROGRAM REQUEST-CLOSE-TOOL
program=$1
request_close=$2
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"
source "$(dirname "$0")/pixels.sh"
source "$(dirname "$0")/table.sh"

start_x_server
start_program "$program"

geometry=$(xwininfo -id "$app_window")
grep -q 'Width: 514$' <<<"$geometry" || fail "client area is not 514 wide: $geometry"
grep -q 'Height: 336$' <<<"$geometry" || fail "client area is not 336 high: $geometry"
grep -q 'Absolute upper-left X:  255$' <<<"$geometry" || fail "window not centred across: $geometry"
grep -q 'Absolute upper-left Y:  216$' <<<"$geometry" || fail "window not centred down: $geometry"

temperatures() { for row in 00 01 02 07 26; do pixels "${cells[temperature$row]}"; done; }

eventually same_pixels "${cells[speed00]}" "${cells[speed07]}" || fail "rows 00 and 07 should both show speed 0 at start"
zero=$(pixels "${cells[speed00]}")
temperatures_before=$(temperatures)

# The first field has the focus with its 0 selected: typing replaces it.
xdotool type --delay 50 "10"
eventually no_longer_shows "${cells[speed00]}" "$zero" || fail "row 00 speed did not change after typing 10"
# Into the 2000 m speed: row 07 must then show what row 00 shows (19 knots).
xdotool key Tab
xdotool type --delay 50 "10"
eventually same_pixels "${cells[speed07]}" "${cells[speed00]}" || fail "rows 00 and 07 differ for the same speed"
same_pixels "${cells[speed01]}" "${cells[speed02]}" || fail "rows 01 and 02 should show the same doubled speed"
different_pixels "${cells[speed01]}" "${cells[speed00]}" || fail "rows 01 and 00 should differ (39 and 19 knots)"
[ "$(temperatures)" = "$temperatures_before" ] || fail "typing a speed changed the temperatures"

close_program "$request_close"
echo "1 passed, 0 failed"
