#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind user's walk through the real program with the screen reader Orca,
# checking what it speaks: each field on focus with its value and unit, Up and
# Down, the window's title, a table cell, and the results after a change.
# One Orca session for the whole walk. Usage: orca.sh PROGRAM
source "$(dirname "$0")/orcasession.sh"

start_orca_session

# The capture works: a known dialog of another toolkit is spoken, so that silence cannot pass.
mark_speech
# GTK 3 through Orca's own Python bindings, so that it is the same on every release.
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0"); from gi.repository import Gtk
dialog = Gtk.MessageDialog(title="Proof", text="Capture proven", buttons=Gtk.ButtonsType.OK); dialog.run()' \
    >/dev/null 2>&1 &
dialog_pid=$!
e2e_pids+=("$dialog_pid")
# Orca 43 reads the dialog's text and "OK push button"; Orca 48 names it an alert and says "OK button".
expect_speech "OK (push )?button" "a GTK dialog"
kill "$dialog_pid"
# Gone, and no longer managed by openbox, before the program starts: openbox's
# focus handling of a closing window must not cross the program's first focus.
wait "$dialog_pid" 2>/dev/null || true
no_managed_window() { ! xprop -root _NET_CLIENT_LIST | grep -q 0x; }
eventually no_managed_window || fail "the dialog's window was still managed: $(xprop -root _NET_CLIENT_LIST)"

# Each field on focus: its name, value and role, and its unit; never the
# selection that entering makes, nor the step buttons.
# Orca 43 speaks the value before the role, Orca 48 after it.
spin_button() { echo "$1 ($2 spin button|spin button $2)\\.' '$3"; }
focus_speech=(
    "$(spin_button "Speed at 10m" 0 m/s)"
    "$(spin_button "Speed at 2000m" 0 m/s)"
    "$(spin_button "Speed at 8000m" 0 m/s)"
    "$(spin_button "Direction \\(to\\) at 10m" 360 degrees)"
    "$(spin_button "Direction \\(to\\) at 2000m" 360 degrees)"
    "$(spin_button "Direction \\(to\\) at 8000m" 360 degrees)"
    "$(spin_button Temperature 25 "degrees Celsius")"
    "$(spin_button "Magnetic North" 353 degrees)"
)
expect_quiet_focus() {
    ! spoken_since_mark | grep -Eq "selected|Increase|Decrease" || fail "$1: selection or button chatter: $(spoken_since_mark)"
}

mark_speech
start_program "$1"
expect_speech "Quorvale.*${focus_speech[0]}" "the window appears"
expect_quiet_focus "the window appears"
for field in 1 2 3 4 5 6 7 0; do
    mark_speech
    xdotool key Tab
    expect_speech "${focus_speech[$field]}" "Tab to field $((field + 1))"
    expect_quiet_focus "Tab to field $((field + 1))"
done

# Up, Up, Down in Speed at 10m speak the new values.
for step in "Up 1" "Up 2" "Down 1"; do
    mark_speech
    xdotool key "${step% *}"
    expect_speech "'${step#* }'" "$step"
done

# Typing 35 over it: once the typing pauses, the three rows it altered are
# spoken, without leaving the field. (That nothing is spoken per keystroke is
# tested with a clock of the test's own, in tst_accessibility.)
mark_speech
xdotool key ctrl+a
xdotool type --delay 100 "35"
expect_speech "00: WIND 173 degrees, 68 knots. 01: WIND 173 degrees, 136 knots. 02: WIND 173 degrees, 136 knots" \
    "a result change"

# F6 into the table, read title, Down to row 01, where-am-I (KP_Enter), Escape back to the field.
# Entering, Orca reads the whole row; Orca 43 first says which table it is in. Orca 48
# says that of no table: its speech for a cell drops what it made for the cell's ancestors.
mark_speech
xdotool key F6
entered="'00.' '173 degrees, 68 knots.' '25 degrees Celsius.'"
# The table's words come with the cell's, or before them when its own focus is handled first.
[ "$(orca_major_version)" -ge 48 ] || entered="'Results.' 'table with 5 rows 3 columns\\.?' $entered"
expect_speech "$entered" "F6 into the table"
# Orca's "read title" (Insert+KP_Enter), here where Enter does nothing: Qt gives a screen reader
# 100 ms to take a key, then hands it to the program, and a busy machine's Orca can take longer.
# In a field the Enter would move on to the next one. Not right after where-am-I (KP_Enter),
# which Orca would take as its second press.
mark_speech
xdotool key Insert+KP_Enter
expect_speech "Quorvale" "read title"
mark_speech
xdotool key Down
expect_speech "'01.' '173 degrees, 136 knots.' '23 degrees Celsius.'" "Down in the table"
mark_speech
xdotool key KP_Enter
expect_speech "WIND.*173 degrees, 136 knots.*column 2 of 3 row 2 of 5" "where am I on a cell"
mark_speech
xdotool key Escape
expect_speech "$(spin_button "Speed at 10m" 35 m/s)" "Escape back to the field"

mark_speech
xdotool key ctrl+shift+c
expect_speech "Table copied" "Copy table"
