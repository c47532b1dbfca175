// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells the window manager, where the window flags alone cannot, that the
// window is of a fixed size: nothing to resize or maximize.
void HintFixedSize(QWidget *window);
