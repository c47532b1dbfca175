# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by what runs Quorvale for Windows under Wine (scripts/test-windows,
# scripts/bench, the tests under Wine on their own): prepare_wine_prefix makes
# the Wine prefix that WINEPREFIX names into a Windows as the program meets
# it: booted, without Mono or Gecko (nothing needs them, and their installers
# would ask), with Tahoma among the system's fonts.

prepare_wine_prefix() {
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1 || { cat "$WINEPREFIX/wineboot.log" >&2; return 1; }
    # Windows has Tahoma, which the window is laid out in. Wine draws its own
    # Tahoma-metric font (Debian's fonts-wine) but does not list it among the
    # system's fonts, where Qt looks for the file.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'Tahoma (TrueType)' \
        /d "$(winepath -w /usr/share/wine/fonts/tahoma.ttf)" /f >/dev/null 2>&1
    wineserver --wait
}

# A test's Wine prefix: the one WINEPREFIX names (scripts/test-windows makes one for its run), or
# else a fresh one in the given folder. Never Wine's default, the user's own ~/.wine, where the
# test's wineserver --kill and --wait would reach the user's own programs.
use_own_wine_prefix() {
    [ -z "${WINEPREFIX:-}" ] || return 0
    export WINEPREFIX=$1/wine
    # With no display: what Wine shows as it makes the prefix is for no one's screen.
    DISPLAY= prepare_wine_prefix
}
