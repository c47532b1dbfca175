#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Quorvale.exe as Windows 10 and as Windows 11 show it, with light and with
# dark apps: Qt picks its Windows 11 style by the version Windows reports,
# and reads the apps' colour scheme, yet the window keeps its designed look,
# pixel for pixel. Windows 10's style takes the system's highlight colour and
# Windows 11's the accent colour; they are made one here, so that the first
# field's focused outline and selection must be the same too.
# Usage: styles.sh QUORVALE-UNDER-WINE
program=$1
source "$(dirname "$0")/session.sh"

set_registry() { wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 || fail "could not set $1\\$2"; }
# Windows' default accent, #0078d7 (stored as AABBGGRR), as the highlight too.
set_registry 'HKCU\Software\Microsoft\Windows\DWM' AccentColor REG_DWORD 0xffd77800
set_registry 'HKCU\Control Panel\Colors' Hilight REG_SZ '0 120 215'
# A caret that does not blink, so that two looks at one window are the same.
set_registry 'HKCU\Control Panel\Desktop' CursorBlinkRate REG_SZ -1

start_x_server
whole=514x336+0+0
reference=
# The window's first frames may come before its focus: it has settled once two looks agree.
settled() {
    local now
    now=$(pixels "$whole")
    [ "$now" = "$last" ] && return 0
    last=$now
    false
}
for version in win10 win11; do
    for scheme in light:1 dark:0; do
        set_registry 'HKCU\Software\Wine' Version REG_SZ "$version"
        set_registry 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' AppsUseLightTheme REG_DWORD "${scheme#*:}"
        wineserver --wait
        start_program "$program"
        last=
        eventually settled || fail "as $version with ${scheme%%:*} apps, the window did not settle"
        shown=$e2e_workdir/$version-${scheme%%:*}.png
        import -window "$app_window" "$shown"
        if [ -z "$reference" ]; then
            reference=$last reference_shown=$shown
        elif [ "$last" != "$reference" ]; then
            differing=$(compare -metric AE "$reference_shown" "$shown" null: 2>&1) || true
            fail "as $version with ${scheme%%:*} apps, $differing pixels differ from $(basename "$reference_shown" .png)"
        fi
        close_program "$request_close"
        wineserver --wait
    done
done
echo "1 passed, 0 failed"
