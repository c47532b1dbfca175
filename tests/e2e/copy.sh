#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Ctrl+Shift+C pressed on a real X server puts the table on the clipboard as
# text and as a PNG picture of the lower panel, read back as another program
# would. Usage: copy.sh PROGRAM
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"

start_x_server
start_program "$1"

expected=$(printf 'ALT\tWIND\tTEMP\n00\t173/0\t25\n01\t173/0\t23\n02\t173/0\t21\n07\t173/0\t12\n26\t173/0\t-27')
xdotool type --delay 50 "5"
xdotool key ctrl+shift+c
copied() { xclip -o -selection clipboard -t "$1" 2>/dev/null; }
clipboard_holds() { [ "$(copied text/plain)" = "$1" ]; }
# The speed typed first: rows 00 to 02 follow it (10 and 19 knots).
expected=${expected/00$'\t'173\/0/00$'\t'173\/10}
expected=${expected/01$'\t'173\/0/01$'\t'173\/19}
expected=${expected/02$'\t'173\/0/02$'\t'173\/19}
eventually clipboard_holds "$expected" ||
    fail "clipboard text is not the table: $(copied text/plain | cat -A)"
copied TARGETS | grep -qx 'image/png' || fail "no image/png on the clipboard: $(copied TARGETS | tr '\n' ' ')"
copied image/png >"$e2e_workdir/table.png"
size=$(identify -format '%wx%h' "$e2e_workdir/table.png") || fail "the image/png data is not a PNG"
[ "$size" = 266x164 ] || fail "the picture is $size, the lower panel 266x164"
# The field kept its text: the shortcut typed nothing.
xdotool key ctrl+a ctrl+c
eventually clipboard_holds 5 || fail "the field holds $(copied text/plain), not 5"
echo "1 passed, 0 failed"
