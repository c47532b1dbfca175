// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The device pixels a label's glyphs cover at a scale, relative to the box of
// device pixels the window gives it: its text rasterised as the label places
// it (at the top, from the box's first pixel or up to its last), but on a
// canvas with room to spare on every side, so that what the label would cut
// off shows up.

#include "TLabel.h"

#include <QImage>
#include <QPainter>

inline QRect TextInk(const TLabel *label, const QSize &deviceBox, qreal ratio)
{
    const int spare = 2 * deviceBox.height();
    QImage canvas(deviceBox + QSize(2 * spare, 2 * spare), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    const bool fromRight = label->alignment() & Qt::AlignRight;
    const QRectF room(QPointF(spare, spare) / ratio, QSizeF(deviceBox) / ratio);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.drawText(room, int((fromRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop) | Qt::TextDontClip,
                     label->text());
    painter.end();

    // Faint antialiasing fringes do not count: the bold A of ALT has one left of
    // its box, and losing it shows nowhere; a lost stroke does count.
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 0x60)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(-spare, -spare);
}

// Empty when the label's glyphs fit the box of device pixels the window gives
// it at that scale; otherwise what sticks out, for the failure message.
inline QString ClippedText(const TLabel *label, const QSize &deviceBox, qreal ratio)
{
    const QRect ink = TextInk(label, deviceBox, ratio);
    if (QRect(QPoint(0, 0), deviceBox).contains(ink))
        return QString();
    return QStringLiteral("%1 \"%2\": glyphs cover (%3, %4)-(%5, %6) of %7x%8")
        .arg(label->objectName(), label->text())
        .arg(ink.left())
        .arg(ink.top())
        .arg(ink.right())
        .arg(ink.bottom())
        .arg(deviceBox.width())
        .arg(deviceBox.height());
}
