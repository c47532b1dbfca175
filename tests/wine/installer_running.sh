#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing over, and uninstalling, a Quorvale that runs, started from its
# Start-menu shortcut: the installer and the uninstaller find it before they
# touch any file. Silently (/S) they change nothing and end with exit code 2;
# interactively they ask the user to close it, Cancel changes nothing, and
# Retry, once it is closed, goes on and removes everything.
# Usage: installer_running.sh SETUP-EXE   (WINEPREFIX: as for installer.sh)
setup=$1
source "$(dirname "$0")/session.sh"
[ -f "$setup" ] || fail "no installer at $setup (scripts/build-windows makes it)"

start_x_server
drive_files() { find "$WINEPREFIX/drive_c" \( -path '*/AppData/Local/Temp' -o -path '*/users/*/Temp' \) -prune -o -print | sort; }
drive_files >"$e2e_workdir/before"
wine "$setup" /S || fail "the installer failed with exit code $?"
wineserver --wait
instdir=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Quorvale' -type d)
shortcut=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Quorvale.lnk')
[ -n "$instdir" ] && [ -n "$shortcut" ] || fail "the silent install made no program folder or no shortcut"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale'
uninstaller=$instdir/Uninstall.exe

# Every installed file with its size and time, and the uninstall entry.
installed() {
    (cd "$instdir" && find . -type f -printf '%P %s %T@\n' | sort)
    wine reg query "$key" | tr -d '\r'
}
expect_code() {
    local wanted=$1 code=0
    shift
    "$@" || code=$?
    [ "$code" = "$wanted" ] || fail "$* ended with exit code $code, not $wanted"
}
# Whether at least COUNT windows have a title that the pattern matches whole.
titled() { [ "$(xdotool search --onlyvisible --name "^$1\$" | wc -l)" -ge "$2" ]; }
windows_titled() { eventually titled "$@"; }
# Run plainly, the uninstaller hands over to a copy of itself in the temporary folder and ends at
# once; waits for that copy to end.
no_uninstaller_copy() { ! prefix_runs 'nsu.\.tmp'; }
uninstaller_done() { eventually no_uninstaller_copy; }

wine start /unix "$shortcut"
app_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvale$' | head -n1) ||
    fail "the shortcut did not start Quorvale"
before=$(installed)

# Silently: nothing changes, and the exit code says so. Run in place (_?=), as
# a caller that waits for the result runs it, the uninstaller's own code shows.
expect_code 2 wine "$setup" /S
expect_code 2 wine "$uninstaller" /S "_?=$(winepath -w "$instdir")"
wine "$uninstaller" /S
uninstaller_done || fail "the silent uninstaller did not end"
[ "$(installed)" = "$before" ] || fail "a silent run changed the install of a running Quorvale"

# Interactively, the installer asks once the user has gone past the licence and chosen to install;
# Cancel leaves all as it was.
wine "$setup" &
installer=$!
windows_titled 'Quorvale Setup *' 1 || fail "the installer did not open"
xdotool key Return # Next, past the licence
sleep 1
xdotool key Return # Install
windows_titled 'Quorvale Setup *' 2 || fail "the installer did not ask to close Quorvale"
xdotool key Escape # Cancel
expect_code 2 wait "$installer"
[ "$(installed)" = "$before" ] || fail "cancelling the installer changed the install"

# So does the uninstaller.
wine "$uninstaller"
windows_titled 'Quorvale Uninstall *' 1 || fail "the uninstaller did not ask to close Quorvale"
xdotool key Escape # Cancel
uninstaller_done || fail "the cancelled uninstaller did not end"
[ "$(installed)" = "$before" ] || fail "cancelling the uninstaller changed the install"

# Retry, once Quorvale is closed: the uninstall goes on, and nothing is left.
wine "$uninstaller"
windows_titled 'Quorvale Uninstall *' 1 || fail "the uninstaller did not ask to close Quorvale"
"$request_close" "$app_window"
# Closed means the process has ended, which may come a moment after its window has gone.
quorvale_ended() { ! prefix_runs 'Quorvale\.exe'; }
eventually quorvale_ended || fail "Quorvale.exe did not end after the close request"
xdotool key Return # Retry
sleep 1
windows_titled 'Quorvale Uninstall *' 1 || fail "the uninstaller did not go on after Retry"
xdotool key Return # Uninstall
sleep 2
xdotool key Return # Close
uninstaller_done || fail "the uninstaller did not end after Retry"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
diff -u "$e2e_workdir/before" <(drive_files) || fail "the uninstall after Retry left something behind"
echo "1 passed, 0 failed"
