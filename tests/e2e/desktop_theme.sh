#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# On a GNOME-like desktop the program draws its first frame with Qt's plain
# theme and takes the desktop's GTK theme after it. Under Adwaita's dark
# variant with a font and a highlight of the user's own: the first frame is
# the one drawn on a desktop without a GTK theme, pixel for pixel, in Qt's
# plain palette and font; after it, the application's palette and font are
# the desktop's, and the focused field's outline and selection, the context
# menu and the About box are drawn in its colours, the menu and the box as
# the program draws them with nothing deferred. What the program holds, the
# preloaded theme_report says; the rest is read off the screen.
# Usage: desktop_theme.sh PROGRAM THEME-REPORT-LIBRARY QT-VERSION
program=$1
theme_report=$2
qt_version=$3
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"
source "$(dirname "$0")/pixels.sh"

# Reported as theme_report writes them: window, window text, base, highlight, highlighted text, font.
plain_palette='window #efefef windowtext #000000 base #ffffff highlight #308cc6 highlightedtext #ffffff font "Sans Serif" 9pt'
# The form sets its own colours and font but for the highlight and its text.
form_own='window #ffffff windowtext #000000 base #ffffff'
form_font='font "Tahoma" 11px'
case $qt_version in
6.[0-4].*)
    # Qt 6.4's GTK theme gives Qt's own dark palette, its highlight unchanged, and GTK's font.
    desktop_window=#323232
    desktop_highlight=#308cc6
    desktop_palette="window $desktop_window windowtext #f0f0f0 base #242424 highlight $desktop_highlight highlightedtext #f0f0f0"
    form_settled="$form_own highlight $desktop_highlight highlightedtext #f0f0f0 $form_font"
    # The fields' outline and selection: the highlight's nearest shade that reads at 7:1 on their white.
    field_highlight=#1f5b81
    # Fusion fills a menu with the base colour 8 % lighter.
    menu_background=#272727
    ;;
6.8.*)
    # Qt 6.8's gives GTK's: Adwaita's dark colours, the user's highlight among them.
    desktop_window=#323232
    desktop_highlight=#c01c28
    desktop_palette="window $desktop_window windowtext #ffffff base #323232 highlight $desktop_highlight highlightedtext #ffffff"
    form_settled="$form_own highlight $desktop_highlight highlightedtext #ffffff $form_font"
    field_highlight=#ad1924
    menu_background=#363636
    ;;
*)
    fail "no colours known for Qt $qt_version"
    ;;
esac
desktop_palette="$desktop_palette font \"DejaVu Serif\" 13pt"
form_first="$form_own highlight #308cc6 highlightedtext #ffffff $form_font"

start_session_bus
start_x_server
start_window_manager openbox

# A home of its own; GTK's settings as the user's: a serif font, and a red
# highlight where GTK reads it (Qt 6.4 does not).
export HOME=$e2e_workdir/home XDG_CONFIG_HOME=$e2e_workdir/home/.config XDG_RUNTIME_DIR=$e2e_workdir/run
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\ngtk-font-name = DejaVu Serif 13\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
printf '@define-color theme_selected_bg_color #c01c28;\n' >"$XDG_CONFIG_HOME/gtk-3.0/gtk.css"
gnome=(XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark)

# What theme_report wrote of the program started last.
reported() { grep -qxF "$1" "$e2e_workdir/program.log"; }
report_of() { grep -E '^(first-frame|theme-changed|shown) ' "$e2e_workdir/program.log"; }
expect_report() { eventually reported "$1" || fail "$2: expected \"$1\"; the program reported: $(report_of)"; }

starts=0
# Starts the program with the given environment settings, held at its first frame.
start_held() {
    held=$e2e_workdir/held-$((++starts))
    # A sanitized program wants its sanitizer's runtime first of all libraries; the
    # preloaded one replaces nothing the runtime watches.
    start_program env -u QT_QPA_PLATFORMTHEME "$@" LD_PRELOAD="$theme_report" HOLD_FIRST_FRAME_UNTIL="$held" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$program"
    eventually reported_first_frame || fail "the program reported no first frame: $(program_wrote)"
}
reported_first_frame() { grep -q '^first-frame TForm1: ' "$e2e_workdir/program.log"; }
let_go() { touch "$held"; }
stop_held() {
    let_go
    stop_program
}

fingerprint() { import -window "$1" rgb:- | md5sum | cut -d' ' -f1; }
# "COUNT #rrggbb" for each colour in a rectangle (WIDTHxHEIGHT+X+Y) of a window, the commonest first.
colours_in() {
    # By way of PPM, which has no alpha channel for a version of ImageMagick to add.
    import -window "$1" -crop "$2" +repage ppm:- | convert ppm:- -depth 8 -format %c histogram:info:- |
        sed -E 's/^ *([0-9]+):.*(#[0-9A-Fa-f]{6}).*/\1 \2/' | tr A-F a-f | sort -rn
}
whole() { echo "$(window_size "$1")+0+0"; }
# For eventually: whether the commonest colour in a rectangle of a window is the one given.
mostly() { [ "$(colours_in "$1" "$2" | head -n1 | cut -d' ' -f2)" = "$3" ]; }

# The first field, focused with its 0 selected: its top edge wholly in one colour, and the selection.
field_edge=56x1+100+62
field_inside=38x18+102+64
field_outlined() { [ "$(colours_in "$app_window" "$field_edge")" = "56 $field_highlight" ]; }
selection_pixels() { colours_in "$app_window" "$field_inside" | sed -n "s/^\([0-9]*\) $field_highlight$/\1/p"; }
# The program's windows besides the main one: the context menu, the About box.
menu_shown() { menu=$(xdotool search --onlyvisible --pid "$app_pid" | grep -vx "$app_window" | head -n1) && [ -n "$menu" ]; }
about_shown() { about=$(xdotool search --onlyvisible --name '^About Quorvale$' | head -n1) && [ -n "$about" ]; }

# Checks the settled window: the first field's outline and selection, its context menu
# with the last entry under the keyboard, and the About box that entry opens. Sets
# menu_seen and about_seen to their fingerprints.
check_desktop_theme() {
    eventually field_outlined ||
        fail "$1: the focused field's outline is not wholly $field_highlight: $(colours_in "$app_window" "$field_edge")"
    [ "$(selection_pixels)" -ge 20 ] ||
        fail "$1: the selection is not drawn in $field_highlight: $(colours_in "$app_window" "$field_inside" | head -n 4)"

    xdotool mousemove --window "$app_window" 120 72 click 3
    expect_report "shown QMenu: $desktop_palette" "$1: the context menu"
    eventually menu_shown || fail "$1: no context menu appeared over the first field"
    eventually mostly "$menu" "$(whole "$menu")" "$menu_background" ||
        fail "$1: the context menu is not filled with $menu_background: $(colours_in "$menu" "$(whole "$menu")" | head -n 3)"
    xdotool key Up
    local size last_entry_row
    size=$(window_size "$menu")
    last_entry_row=${size%x*}x1+0+$((${size#*x} - 10))
    eventually mostly "$menu" "$last_entry_row" "$desktop_highlight" ||
        fail "$1: the entry under the keyboard is not in $desktop_highlight: $(colours_in "$menu" "$last_entry_row" | head -n 3)"
    menu_seen=$(fingerprint "$menu")

    xdotool key Return
    expect_report "shown QMessageBox: $desktop_palette" "$1: the About box"
    eventually about_shown || fail "$1: no About box appeared"
    eventually mostly "$about" "$(whole "$about")" "$desktop_window" ||
        fail "$1: the About box is not filled with $desktop_window: $(colours_in "$about" "$(whole "$about")" | head -n 3)"
    about_seen=$(fingerprint "$about")
}

# Without a GTK-based desktop: Qt's plain theme throughout.
start_held -u XDG_CURRENT_DESKTOP -u GTK_THEME
plain_first_frame=$(fingerprint "$app_window")
stop_held

# Nothing deferred: the theme named by the user, and a font configuration
# named, are the program's from the start.
start_held "${gnome[@]}" QT_QPA_PLATFORMTHEME=gtk3 FONTCONFIG_FILE=fonts.conf
expect_report "first-frame application: $desktop_palette" "the theme named from the start"
let_go
check_desktop_theme "the theme named from the start"
named_menu=$menu_seen
named_about=$about_seen
stop_held

# GNOME-like desktops, as GNOME and as Ubuntu's GNOME name themselves: the theme after the first frame.
for desktop in GNOME ubuntu:GNOME; do
    start_held "${gnome[@]}" XDG_CURRENT_DESKTOP=$desktop
    expect_report "first-frame application: $plain_palette" "$desktop: the first frame"
    expect_report "first-frame TForm1: $form_first" "$desktop: the first frame"
    [ "$(fingerprint "$app_window")" = "$plain_first_frame" ] ||
        fail "$desktop: the first frame differs from the one drawn without a GTK-based desktop"
    let_go
    expect_report "theme-changed application: $desktop_palette" "$desktop: the desktop's theme after the first frame"
    expect_report "theme-changed TForm1: $form_settled" "$desktop: the desktop's theme after the first frame"
    check_desktop_theme "$desktop: the theme after the first frame"
    [ "$menu_seen" = "$named_menu" ] || fail "$desktop: the context menu differs from the one drawn with nothing deferred"
    [ "$about_seen" = "$named_about" ] || fail "$desktop: the About box differs from the one drawn with nothing deferred"
    stop_held
done

echo "1 passed, 0 failed"
