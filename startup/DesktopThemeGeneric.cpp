// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopTheme.h"

// Windows's theme is part of its platform plugin and costs nothing more to load: nothing is deferred.
void DeferDesktopTheme() { }

void LoadDesktopTheme() { }
