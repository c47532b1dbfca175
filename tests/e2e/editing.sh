#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Real key presses through a real X server: emptying magnetic north and
# tabbing away, and the Enter ring with out-of-range values brought back
# into range on leaving. Cells are compared through their pixels.
# Usage: editing.sh PROGRAM
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"
source "$(dirname "$0")/pixels.sh"
source "$(dirname "$0")/table.sh"

start_x_server
start_program "$1"

# Direction cells of rows 00, 07 and 26.
row00=${cells[direction00]}
row07=${cells[direction07]}
row26=${cells[direction26]}

eventually same_pixels "$row00" "$row07" || fail "rows 00 and 07 should both show 173 at start"
same_pixels "$row00" "$row26" || fail "rows 00 and 26 should both show 173 at start"
initial=$(pixels "$row00")

# Shift+Tab wraps from the first field to magnetic north; emptying it reads as 1 (all rows 181).
xdotool key shift+Tab BackSpace
eventually no_longer_shows "$row00" "$initial" || fail "emptying magnetic north left the directions alone"
same_pixels "$row00" "$row07" && same_pixels "$row00" "$row26" || fail "all directions should read alike (181)"

# Tab wraps to the first field; leaving magnetic north empty puts 353 back.
xdotool key Tab
eventually shows "$row00" "$initial" || fail "leaving magnetic north empty did not restore 173"

# Enter three times reaches the 10 m direction with its text selected; 0
# reads as 0 (still 173) and becomes 1 on leaving (174).
xdotool key Return Return Return
xdotool type --delay 50 "0"
xdotool key Return
eventually no_longer_shows "$row00" "$initial" || fail "direction 0 was not brought to 1 on leaving"
# Now in the 2000 m direction: 1 there gives row 07 the same 174.
xdotool type --delay 50 "1"
xdotool key Return
eventually same_pixels "$row07" "$row00" || fail "rows 00 and 07 should both read 174"
[ "$(pixels "$row26")" = "$initial" ] || fail "row 26 should still read 173"
echo "1 passed, 0 failed"
