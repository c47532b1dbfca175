# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows end-to-end tests: the X session of the Linux tests
# (../e2e/xsession.sh), plus what talking to a program under Wine needs.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
export WINEDEBUG=-all
use_own_wine_prefix "$e2e_workdir"
# Each test leaves its Wine prefix with no process still tied to its X server.
trap 'wineserver --kill 2>/dev/null || true; e2e_cleanup' EXIT

# The window manager's close request is an X message: built here, for this side.
request_close=$e2e_workdir/request_close
c++ -o "$request_close" "$(dirname "${BASH_SOURCE[0]}")/../e2e/request_close.cpp" -lX11 ||
    fail "could not build the close request tool"

# Whether a process of this test's Wine prefix runs whose command line matches the extended
# regular expression. Wine hands WINEPREFIX down to every process a program starts; one under
# another prefix (another run's, a user's own Quorvale) is not the test's to wait for.
prefix_runs() {
    local pid
    for pid in $(pgrep -u "$EUID" -f "$1"); do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return
    done
    return 1
}

# What Windows reports about the window titled Quorvale, as key=value lines. Usage: windows_view PROBE
windows_view() { wine "$1" window Quorvale | tr -d '\r'; }
