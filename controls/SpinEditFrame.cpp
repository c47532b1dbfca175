// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEditFrame.h"

#include "DevicePixels.h"
#include "TSpinButton.h"

#include <QPainter>

namespace {

// Drawn row by row, so that the triangle sits on whole device pixels, centred.
void PaintButton(QPainter &painter, const QRect &face, const TSpinButton *button, int arrowRows)
{
    const QPalette &colours = button->palette();
    painter.fillRect(face, button->isDown() ? colours.mid() : colours.button());
    const int centreX = face.left() + face.width() / 2;
    const int top = face.top() + (face.height() - arrowRows) / 2;
    for (int row = 0; row < arrowRows; ++row) {
        // Half-widths count up from the tip for an up arrow and down to it otherwise: with 4 rows,
        // an up arrow's rows are 1, 3, 5 and 7 pixels wide.
        const int halfWidth = button->arrow() == Qt::UpArrow ? row : arrowRows - 1 - row;
        painter.fillRect(centreX - halfWidth, top + row, 2 * halfWidth + 1, 1, colours.color(QPalette::ButtonText));
    }
}

// Four filled strips lying wholly inside outer. QRect's right() and bottom() name the last pixel,
// hence the + 1: for left 0, width 10 and a line of 2, the right strip starts at 8 and covers 8
// and 9.
void PaintOutline(QPainter &painter, const QRect &outer, int width, const QColor &colour)
{
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.top(), width, outer.height(), colour);
    painter.fillRect(outer.right() + 1 - width, outer.top(), width, outer.height(), colour);
}

} // namespace

void PaintSpinEditFrame(QPainter &painter, const QRect &field, int buttonWidth, const TSpinButton *up,
    const TSpinButton *down, const QColor &outline)
{
    // Line width, scale and rectangle are taken before UseDevicePixels switches the painter;
    // everything after it is in device pixels.
    const int line = DeviceLineWidth(painter);
    const qreal scale = DeviceScale(painter);
    const QRect outer = DeviceRect(painter, field);
    UseDevicePixels(painter);
    const QRect inner = outer.adjusted(line, line, -line, -line);
    const int buttonsWidth = qRound(buttonWidth * scale);
    const QRect buttons(inner.right() + 1 - buttonsWidth, inner.top(), buttonsWidth, inner.height());
    // An odd height gives its spare row to the lower button, leaving neither gap nor overlap: of
    // 19 rows, the upper takes 9 and the lower 10.
    const int upperHalf = buttons.height() / 2;
    const int arrowRows = qRound(4 * scale);
    PaintButton(painter, buttons.adjusted(0, 0, 0, upperHalf - buttons.height()), up, arrowRows);
    PaintButton(painter, buttons.adjusted(0, upperHalf, 0, 0), down, arrowRows);
    PaintOutline(painter, outer, line, outline);
}
