#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program draws its first frame with a font configuration that holds only
# the layout's fonts, and takes the whole configuration after it. Compared
# with the program given the whole configuration from the start (a
# configuration named in FONTCONFIG_FILE is used as it stands): its first
# frame, and its window after that, are the same pixel for pixel, the user's
# rendering settings applied; its context menu is drawn from the whole set.
# Usage: fonts.sh PROGRAM KEEP-FIRST-FRAME-FONTS-LIBRARY
program=$1
keep_first_frame_fonts=$2
source "$(dirname "$0")/../../scripts/lib/x11.sh"
source "$(dirname "$0")/../../scripts/lib/program.sh"
source "$(dirname "$0")/pixels.sh"

start_x_server

# A user's rendering settings unlike the system's, so that losing them shows.
user_settings=$e2e_workdir/user-config
mkdir -p "$user_settings/fontconfig" "$e2e_workdir/no-user-config"
cat >"$user_settings/fontconfig/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
CONF

# The window but the first field, where the caret blinks.
window_but_caret() {
    local region
    for region in 100x336+0+0 358x336+156+0 56x62+100+0 56x250+100+86; do pixels "$region"; done
}
# Inside the first field's context menu, which opens at the pointer.
menu() { import -window root -crop 200x180+$((menu_x + 1))+$((menu_y + 1)) +repage rgb:- | md5sum | cut -d' ' -f1; }
# The menu is up and painted when its place has changed and holds still.
menu_painted() {
    local now
    now=$(menu)
    [ "$now" != "$before_menu" ] && [ "$now" = "${last_look:-}" ] && return 0
    last_look=$now
    false
}

# Starts the program with the given environment settings; sets window_seen to
# the settled window's fingerprint and menu_seen to its first field's context menu's.
look_at() {
    start_program env XDG_CONFIG_HOME="$user_settings" "$@" "$program"
    # Settled: what comes after the first frame has had its turn.
    sleep 1
    window_seen=$(window_but_caret)
    xdotool mousemove --window "$app_window" 120 72
    eval "$(xdotool getmouselocation --shell)"
    menu_x=$X menu_y=$Y
    before_menu=$(menu)
    last_look=
    xdotool click 3
    within 10 menu_painted || fail "no context menu appeared over the first field"
    menu_seen=$last_look
    stop_program
}

look_at FONTCONFIG_FILE=fonts.conf
whole_window=$window_seen
whole_menu=$menu_seen

look_at
[ "$window_seen" = "$whole_window" ] || fail "the window differs from the one drawn with the whole font configuration"
[ "$menu_seen" = "$whole_menu" ] || fail "the context menu differs from the one drawn with the whole font configuration"

# A sanitized program wants its sanitizer's runtime first of all libraries; the
# preloaded one replaces nothing the runtime watches.
look_at LD_PRELOAD="$keep_first_frame_fonts" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
[ "$window_seen" = "$whole_window" ] ||
    fail "the first frame's fonts differ from the whole font configuration's (user's rendering settings?)"
# Proves the comparison above can see the menu's font come from the whole set.
[ "$menu_seen" != "$whole_menu" ] || fail "the context menu does not show which font configuration drew it"

look_at XDG_CONFIG_HOME="$e2e_workdir/no-user-config"
# Proves the comparisons can see the user's rendering settings.
[ "$window_seen" != "$whole_window" ] || fail "the user's rendering settings changed nothing in the window"

echo "1 passed, 0 failed"
