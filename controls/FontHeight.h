// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Character height in pixels, as the layout states it: point sizes would
// drift with the screen's resolution, pixel sizes scale with the window.
void SetFontHeight(QWidget *widget, int pixels);
int FontHeight(const QWidget *widget);
