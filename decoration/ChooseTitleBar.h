// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Chooses the title bar the window gets where the toolkit draws it itself
// (Wayland without server-side decorations); runs once the application
// object exists, before the window is shown.
void ChooseTitleBar();
