# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows end-to-end tests: the X server and program of the
# Linux tests (scripts/lib, ../e2e/pixels.sh) in a Wine prefix of the test's
# own unless WINEPREFIX names one, plus what talking to a program under Wine needs.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/program.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/pixels.sh"
export WINEDEBUG=-all
# Each test leaves its Wine prefix with no process still tied to its X server.
use_wine_prefix

# The window manager's close request is an X message: built here, for this side.
request_close=$e2e_workdir/request_close
c++ -o "$request_close" "$(dirname "${BASH_SOURCE[0]}")/../e2e/request_close.cpp" -lX11 ||
    fail "could not build the close request tool"

# What Windows reports about the window titled Quorvale, as key=value lines. Usage: windows_view PROBE
windows_view() { wine "$1" window Quorvale | tr -d '\r'; }
