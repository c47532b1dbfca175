#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Ctrl+Shift+C in Quorvale.exe puts the table on the Windows clipboard as
# text with Windows line ends (CR LF) and as a picture, read back from the
# Windows side. Usage: copy.sh QUORVALE-UNDER-WINE WINDOW-PROBE
program=$1
probe=$2
source "$(dirname "$0")/session.sh"

start_x_server
start_program "$program"
table='ALT\tWIND\tTEMP\r\n00\t173/0\t25\r\n01\t173/0\t23\r\n02\t173/0\t21\r\n07\t173/0\t12\r\n26\t173/0\t-27\r\n'
clipboard() { wine "$probe" clipboard | tr -d '\r'; }
# Pressed again while nothing came: a first start under Wine can take the keys before it is ready for them.
copied() {
    xdotool key ctrl+shift+c
    clipboard | grep -qxF "text=$table"
}
for _ in $(seq 10); do copied && break; sleep 1; done
copied || fail "the clipboard does not hold the table with CR LF: $(clipboard)"
clipboard | grep -qx 'picture=1' || fail "no picture on the clipboard: $(clipboard)"
close_program "$request_close"
echo "1 passed, 0 failed"
