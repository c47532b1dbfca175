# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what runs Quorvale for Windows under Wine: scripts/test-windows,
# scripts/bench and the tests under tests/wine/. The Wine prefix they run it
# in, and the processes that run there.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Makes the Wine prefix that WINEPREFIX names into a Windows as the program
# meets it: booted, without Mono or Gecko (nothing needs them, and their
# installers would ask), with Tahoma among the system's fonts.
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

# The Wine prefix to run in: the one WINEPREFIX names (scripts/test-windows
# makes one for all its tests), or else, and always when asked for a fresh
# one, one made in the scratch folder. Never Wine's default, the user's own
# ~/.wine, where wineserver --kill and --wait would reach the user's own
# programs. When the caller ends, so does everything in the prefix.
# Usage: use_wine_prefix [fresh]
use_wine_prefix() {
    [ "${1:-}" != fresh ] || unset WINEPREFIX
    trap 'wineserver --kill 2>/dev/null || true; e2e_cleanup' EXIT
    [ -z "${WINEPREFIX:-}" ] || return 0
    export WINEPREFIX=$e2e_workdir/wine
    echo "Preparing a Wine prefix in $WINEPREFIX"
    # With no display: what Wine shows as it makes the prefix is for no one's screen.
    DISPLAY= prepare_wine_prefix
}

# Whether a process of this Wine prefix runs whose command line matches the extended regular
# expression. Wine hands WINEPREFIX down to every process a program starts; one under another
# prefix (another run's, a user's own Quorvale) is not the caller's to wait for.
prefix_runs() {
    local pid
    for pid in $(pgrep -u "$EUID" -f "$1"); do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return
    done
    return 1
}
