#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A refused key rings the X server's bell, as a person at the machine hears
# it, and an accepted one does not: the rings are counted through XKB, as a
# desktop learns of them. Usage: beep.sh PROGRAM BELL-COUNT-TOOL
program=$1
bell_count=$2
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"

start_x_server
"$bell_count" >"$e2e_workdir/bells" 2>&1 &
e2e_pids+=($!)
eventually grep -qx listening "$e2e_workdir/bells" || fail "no bell listener: $(cat "$e2e_workdir/bells")"
rings() { grep -cx bell "$e2e_workdir/bells" || true; }
rang() { [ "$(rings)" -ge 1 ]; }
start_program "$program"

# The X server handles the program's requests in order: a ring for the digit would come before the letter's.
xdotool type --delay 50 "5a"
eventually rang || fail "the refused letter did not ring the bell"
[ "$(rings)" = 1 ] || fail "$(rings) rings for one refused key and one accepted"
echo "1 passed, 0 failed"
