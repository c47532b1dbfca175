// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChooseTitleBar.h"

// Built without Qt Wayland's private headers: Qt's own title bar, with its
// maximize button, where a compositor leaves decorations to the program.
void ChooseTitleBar() { }
