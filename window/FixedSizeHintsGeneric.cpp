// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedSizeHints.h"

// Windows takes it from the window flags: a thin frame, no maximize box.
void HintFixedSize(QWidget *) { }
