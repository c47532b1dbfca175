#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the installer silently (/S) as a user without administrator rights
# would, in a Wine prefix: checks the installed files, the Start-menu
# shortcut and the entry in the installed-apps list (per user, with its
# icon), then runs the uninstaller silently and checks that nothing it
# installed is left. Uses WINEPREFIX when set, else a scratch prefix.
# Usage: installer.sh SETUP-EXE
setup=$1
expected_files=$(dirname "$0")/packaged-files.txt
source "$(dirname "$0")/../../scripts/lib/wine.sh"
use_wine_prefix
[ -f "$setup" ] || fail "no installer at $setup (scripts/build-windows makes it)"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale'
# Everything on the drive but the temporary folder, where the uninstaller runs
# from a copy of itself that is removed at the next start of Windows.
drive_files() { find "$WINEPREFIX/drive_c" \( -path '*/AppData/Local/Temp' -o -path '*/users/*/Temp' \) -prune -o -print | sort; }
drive_files >"$e2e_workdir/before"

wine "$setup" /S
wineserver --wait
instdir=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Quorvale' -type d)
[ -n "$instdir" ] || fail "nothing installed in the user's own programs folder"
diff -u <({ cat "$expected_files"; echo Uninstall.exe; } | sort) <(cd "$instdir" && find . -type f -printf '%P\n' | sort) ||
    fail "installed files differ from packaged-files.txt and the uninstaller"

shortcut=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Quorvale.lnk')
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
grep -qa 'Programs\\Quorvale\\Quorvale.exe' "$shortcut" || fail "the shortcut does not start Quorvale.exe"

entry=$(wine reg query "$key" | tr -d '\r') || fail "no entry in the installed-apps list"
for value in 'DisplayName +REG_SZ +Quorvale' 'DisplayVersion +REG_SZ +[0-9.]+' \
    'DisplayIcon +REG_SZ +.*\\Programs\\Quorvale\\Quorvale.exe' 'UninstallString +REG_SZ +".*\\Uninstall.exe"'; do
    grep -qE "^ +$value\$" <<<"$entry" || fail "the installed-apps entry lacks $value: $entry"
done
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale' >/dev/null 2>&1 &&
    fail "an entry for all users was written"

# The uninstaller runs from a copy of itself in the temporary folder: wait for every process to end.
wine "$instdir/Uninstall.exe" /S
wineserver --wait
wine reg query "$key" >/dev/null 2>&1 && fail "the installed-apps entry is still there"
diff -u "$e2e_workdir/before" <(drive_files) || fail "the uninstaller left something behind"
echo "1 passed, 0 failed"
