// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaunchState.h"

// Launchers here have no way to ask: the window manager decides.
Qt::WindowStates LaunchWindowState()
{
    return Qt::WindowNoState;
}
