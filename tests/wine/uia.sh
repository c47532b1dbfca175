#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows screen reader reads of Quorvale.exe through UI Automation
# under Wine. From another process, as a screen reader reads it
# (uia_client.exe): the window's name, the eight fields as spinners with
# their names and units, the table's headers and cells, which values are
# read-only, the one element holding the keyboard, every element's rectangle
# inside the window, and the focus order as focus-changed events. From inside
# the program (uia_inside.dll, which uia_inject.exe loads into it), what
# Wine's client serves no other process: values, ranges, the table's grid and
# headers, what offers Invoke, and the notifications that announce results.
# Both again after values are typed.
# Usage: uia.sh QUORVALE-UNDER-WINE UIA-CLIENT UIA-INJECT UIA-INSIDE
program=$1
client=$2
inject=$3
inside=$4
source "$(dirname "$0")/session.sh"

# The tree as a screen reader reads it from outside, without the rectangles and the keyboard's
# holder, for the speed at 10 m typed: the wind it gives rows 00 and 01 to 02.
# Usage: tree_outside WIND00 WIND01
tree_outside() {
    cat <<EOF
Window "Quorvale" value=read-only
  Spinner "Speed at 10m" help="m/s" description="m/s" value=writable
  Spinner "Speed at 2000m" help="m/s" description="m/s" value=writable
  Spinner "Speed at 8000m" help="m/s" description="m/s" value=writable
  Spinner "Direction (to) at 10m" help="degrees" description="degrees" value=writable
  Spinner "Direction (to) at 2000m" help="degrees" description="degrees" value=writable
  Spinner "Direction (to) at 8000m" help="degrees" description="degrees" value=writable
  Spinner "Temperature" help="degrees Celsius" description="degrees Celsius" value=writable
  Spinner "Magnetic North" help="degrees" description="degrees" value=writable
  Table "Results" value=read-only
    Header "ALT" value=read-only
    Header "WIND" value=read-only
    Header "TEMP" value=read-only
    DataItem "00" value=read-only
    DataItem "$1" value=read-only
    DataItem "25 degrees Celsius" value=read-only
    DataItem "01" value=read-only
    DataItem "$2" value=read-only
    DataItem "23 degrees Celsius" value=read-only
    DataItem "02" value=read-only
    DataItem "$2" value=read-only
    DataItem "21 degrees Celsius" value=read-only
    DataItem "07" value=read-only
    DataItem "173 degrees, 0 knots" value=read-only
    DataItem "12 degrees Celsius" value=read-only
    DataItem "26" value=read-only
    DataItem "173 degrees, 0 knots" value=read-only
    DataItem "-27 degrees Celsius" value=read-only
EOF
}

# The tree as Qt's provider hands it to UI Automation inside the program, without the keyboard's
# holder, for the speed at 10 m typed and the wind it gives rows 00 and 01 to 02.
# Usage: tree_inside SPEED WIND00 WIND01
tree_inside() {
    local speed='writable range=0 in 0..99 by 1 invoke' direction='writable range=360 in 1..360 by 1 invoke'
    cat <<EOF
Window "Quorvale" value="" read-only
  Spinner "Speed at 10m" help="m/s" value="$1" writable range=$1 in 0..99 by 1 invoke
  Spinner "Speed at 2000m" help="m/s" value="0" $speed
  Spinner "Speed at 8000m" help="m/s" value="0" $speed
  Spinner "Direction (to) at 10m" help="degrees" value="360" $direction
  Spinner "Direction (to) at 2000m" help="degrees" value="360" $direction
  Spinner "Direction (to) at 8000m" help="degrees" value="360" $direction
  Spinner "Temperature" help="degrees Celsius" value="25" writable range=25 in -99..99 by 1 invoke
  Spinner "Magnetic North" help="degrees" value="353" writable range=353 in 1..360 by 1 invoke
  Table "Results" value="" read-only grid=5x3 row-headers=00,01,02,07,26 column-headers=ALT,WIND,TEMP
    Header "ALT" value="ALT" read-only
    Header "WIND" value="WIND" read-only
    Header "TEMP" value="TEMP" read-only
    DataItem "00" value="00" read-only at=0,0 row-header=00 column-header=ALT
    DataItem "$2" value="$2" read-only at=0,1 row-header=00 column-header=WIND
    DataItem "25 degrees Celsius" value="25 degrees Celsius" read-only at=0,2 row-header=00 column-header=TEMP
    DataItem "01" value="01" read-only at=1,0 row-header=01 column-header=ALT
    DataItem "$3" value="$3" read-only at=1,1 row-header=01 column-header=WIND
    DataItem "23 degrees Celsius" value="23 degrees Celsius" read-only at=1,2 row-header=01 column-header=TEMP
    DataItem "02" value="02" read-only at=2,0 row-header=02 column-header=ALT
    DataItem "$3" value="$3" read-only at=2,1 row-header=02 column-header=WIND
    DataItem "21 degrees Celsius" value="21 degrees Celsius" read-only at=2,2 row-header=02 column-header=TEMP
    DataItem "07" value="07" read-only at=3,0 row-header=07 column-header=ALT
    DataItem "173 degrees, 0 knots" value="173 degrees, 0 knots" read-only at=3,1 row-header=07 column-header=WIND
    DataItem "12 degrees Celsius" value="12 degrees Celsius" read-only at=3,2 row-header=07 column-header=TEMP
    DataItem "26" value="26" read-only at=4,0 row-header=26 column-header=ALT
    DataItem "173 degrees, 0 knots" value="173 degrees, 0 knots" read-only at=4,1 row-header=26 column-header=WIND
    DataItem "-27 degrees Celsius" value="-27 degrees Celsius" read-only at=4,2 row-header=26 column-header=TEMP
EOF
}

windows_path() { winepath -w "$1" 2>/dev/null; }
# Runs a function of uia_inside.dll in the program with a file of the scratch folder; prints what
# went wrong. Usage: in_program FUNCTION FILE
in_program() { wine "$inject" "$(windows_path "$inside")" "$1" "$(windows_path "$e2e_workdir/$2")" 2>&1; }
# The tree read from outside, into a file of the scratch folder. Usage: read_outside FILE
read_outside() {
    wine "$client" tree "$(windows_path "$e2e_workdir/$1")" || fail "the client read no tree: $(cat "$e2e_workdir/$1")"
}
# What a tree read from outside says, without the rectangles. Usage: words FILE
words() { sed -E 's/ @[^ ]*$//' "$e2e_workdir/$1"; }

# Each element of a tree read from outside whose rectangle is empty, or lies outside the window,
# or, in the table, outside the table. Usage: misplaced FILE
misplaced() {
    awk '
        { match($0, /@[-0-9]+,[-0-9]+,[-0-9]+,[-0-9]+$/); split(substr($0, RSTART + 1), box, ",") }
        NR == 1 { width = box[3]; height = box[4] }
        / Table / { split(substr($0, RSTART + 1), table, ",") }
        box[3] <= 0 || box[4] <= 0 { print "empty: " $0 }
        box[1] < 0 || box[2] < 0 || box[1] + box[3] > width || box[2] + box[4] > height {
            print "outside the window: " $0
        }
        /^    / && (box[1] < table[1] || box[2] < table[2] || box[1] + box[3] > table[1] + table[3] ||
            box[2] + box[4] > table[2] + table[4]) { print "outside the table: " $0 }
    ' "$e2e_workdir/$1"
}

# The line of an element in the trees: the window, the fields, the table, its three column
# headers, then each row's three cells. Usage: tree_line field NUMBER | tree_line cell ROW COLUMN
tree_line() {
    case $1 in
    field) echo $((1 + $2)) ;;
    cell) echo $((11 + ($2 + 1) * 3 + $3)) ;;
    esac
}
# The tree with the element on the given line holding the keyboard. Usage: holding LINE
holding() { awk -v line="$1" 'NR == line { $0 = $0 " focused" } 1'; }

# Reads both sides of the tree and compares them with what a screen reader must get, each
# difference shown. Usage: check_tree NAME HOLDER-LINE SPEED WIND00 WIND01
check_tree() {
    local name=$1 holder=$2 speed=$3 wrong=() outside
    shift 3
    if ! in_program WriteTree "inside-$name.txt" >"$e2e_workdir/inject.log"; then
        wrong+=("inside the program it could not be read: $(cat "$e2e_workdir/inject.log")")
    elif ! diff <(tree_inside "$speed" "$@" | holding "$holder") "$e2e_workdir/inside-$name.txt" >&2; then
        wrong+=("inside the program it is not as expected (diff above: <, expected; >, read)")
    fi
    read_outside "outside-$name.txt"
    diff <(tree_outside "$@" | holding "$holder") <(words "outside-$name.txt") >&2 ||
        wrong+=("from outside it is not as expected (diff above)")
    outside=$(misplaced "outside-$name.txt")
    [ -z "$outside" ] || wrong+=("rectangles: $outside")
    [ ${#wrong[@]} = 0 ] || fail "the tree $name: $(printf '%s; ' "${wrong[@]}")"
}

start_x_server
start_program "$program"
# Before anything asks the program for UI Automation, which Qt's platform plugin then looks up.
in_program RecordNotifications notifications.txt >"$e2e_workdir/inject.log" ||
    fail "the checker could not be loaded into the program: $(cat "$e2e_workdir/inject.log")"
# Wine on an X server without a window manager activates a window on a click, not on xdotool's focus.
xdotool mousemove --window "$app_window" 5 5 click 1
first_field_focused() {
    in_program WriteTree start.txt >/dev/null &&
        grep -q '^  Spinner "Speed at 10m" .* focused$' "$e2e_workdir/start.txt"
}
eventually first_field_focused || fail "the first field never held the keyboard: $(cat "$e2e_workdir/start.txt")"

wind='173 degrees, 0 knots'
check_tree "at start" "$(tree_line field 1)" 0 "$wind" "$wind"

# The focus order, each move heard once. Each element as a focus event names it: its line of
# the tree read from outside, with its name and rectangle only.
wine "$client" focus "$(windows_path "$e2e_workdir/focus.txt")" &
e2e_pids+=($!)
listening() { grep -q '^listening' "$e2e_workdir/focus.txt" 2>/dev/null; }
eventually listening || fail "the client does not follow focus changes"
moves=0
heard() { [ "$(sed -n "$((moves + 2))p" "$e2e_workdir/focus.txt")" = "$1" ]; }
# Presses the key and waits for the one focus event it must raise.
# Usage: move KEY field NUMBER | move KEY cell ROW COLUMN
move() {
    local key=$1 expected
    shift
    expected=$(sed -n "$(tree_line "$@")p" "$e2e_workdir/outside-at start.txt" |
        sed -E 's/^ *([^"]*"[^"]*")[^@]*(@.*)$/\1 \2/')
    xdotool key "$key"
    eventually heard "$expected" ||
        fail "after $key the focus event is not for $* ($expected); heard: $(tail -n +2 "$e2e_workdir/focus.txt")"
    moves=$((moves + 1))
}
for field in 2 3 4 5 6 7 8 1; do move Tab field $field; done
move shift+Tab field 8
move Return field 1
move Return field 2
move F6 cell 0 1
move Right cell 0 2
move Down cell 1 2
move Left cell 1 1
move Home cell 1 0
move End cell 1 2
move ctrl+End cell 4 2
move ctrl+Home cell 0 0
move Escape field 2
move F6 cell 0 0
move Tab field 2
move shift+Tab field 1

# Typed over the first field: the rows it changes are announced once the typing pauses.
xdotool key ctrl+a
xdotool type --delay 50 10
announced() {
    [ "$(cat "$e2e_workdir/notifications.txt")" = "$(printf 'Window "Quorvale" says "%s" in turn\n' "$@")" ]
}
changed='00: WIND 173 degrees, 19 knots. 01: WIND 173 degrees, 39 knots. 02: WIND 173 degrees, 39 knots'
eventually announced "$changed" ||
    fail "the program did not announce the change: $(cat "$e2e_workdir/notifications.txt")"
# Read again in the table, where its cell holds the keyboard, not the table.
move F6 cell 0 0
check_tree "after typing" "$(tree_line cell 0 0)" 10 "173 degrees, 19 knots" "173 degrees, 39 knots"
move Escape field 1
xdotool key ctrl+shift+c
eventually announced "$changed" "Table copied" ||
    fail "the program did not announce the copy: $(cat "$e2e_workdir/notifications.txt")"

# Nothing told twice, however late.
[ "$(tail -n +2 "$e2e_workdir/focus.txt" | wc -l)" = "$moves" ] ||
    fail "more focus events than moves: $(tail -n +2 "$e2e_workdir/focus.txt")"
close_program "$request_close"
echo "1 passed, 0 failed"
