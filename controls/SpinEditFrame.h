// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QPainter;
class QRect;
class TSpinButton;

// A field's frame, over what its line edit paints: an outline one layout
// pixel wide and, inside it at the right-hand end, the two step buttons, each
// a flat face with a small solid triangle whose tip points the way it steps.
// On the device's pixel grid, so that at any scale the outline is closed and
// crisp and the buttons sit inside it; the painter is left on that grid.
void PaintSpinEditFrame(QPainter &painter, const QRect &field, int buttonWidth, const TSpinButton *up,
    const TSpinButton *down, const QColor &outline);
