# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows end-to-end tests: the X session of the Linux tests
# (../e2e/xsession.sh), plus what talking to a program under Wine needs.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xsession.sh"
export WINEDEBUG=-all
# Each test leaves the Wine prefix with no process still tied to its X server.
trap 'wineserver --kill 2>/dev/null || true; e2e_cleanup' EXIT

# The window manager's close request is an X message: built here, for this side.
request_close=$e2e_workdir/request_close
c++ -o "$request_close" "$(dirname "${BASH_SOURCE[0]}")/../e2e/request_close.cpp" -lX11 ||
    fail "could not build the close request tool"

# What Windows reports about the window titled Quorvale, as key=value lines. Usage: windows_view PROBE
windows_view() { wine "$1" window Quorvale | tr -d '\r'; }
