// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

// The state the launcher asked the program's first window to start in. On
// Windows a shortcut set to run minimized or maximized, or `start /min`,
// says so in the process's start-up information; elsewhere nobody asks.
Qt::WindowStates LaunchWindowState();
