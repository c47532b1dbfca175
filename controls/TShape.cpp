// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TShape.h"

#include "DevicePixels.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{ }

int TShape::cornerDiameter() const
{
    return std::min(width(), height()) / 4;
}

bool TShape::isClearOfOutline(const QRect &patch) const
{
    // The outline runs along the edges and bends through the corner squares:
    // the cross between the corners holds nothing but white.
    const int corner = cornerDiameter() / 2 + 1;
    return rect().adjusted(1, corner, -1, -corner).contains(patch)
           || rect().adjusted(corner, 1, -corner, -1).contains(patch);
}

void TShape::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Cells rewritten on the panel repaint only patches inside the outline:
    // plain white there, without stroking the antialiased outline again.
    const QRegion &dirty = event->region();
    if (std::all_of(dirty.begin(), dirty.end(), [this](const QRect &patch) { return isClearOfOutline(patch); })) {
        for (const QRect &patch : dirty)
            painter.fillRect(patch, Qt::white);
        return;
    }
    // On the device's pixel grid, so that the outline is closed and its straight
    // runs crisp at any scale; only the corners are antialiased.
    const int line = DeviceLineWidth(painter);
    const QRectF outer = DeviceRect(painter, rect());
    const qreal radius = cornerDiameter() / 2.0 * DeviceScale(painter);
    UseDevicePixels(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, line));
    painter.setBrush(Qt::white);
    // Inset by half the line, so that the line covers exactly the outermost pixels.
    const qreal inset = line / 2.0;
    painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), radius, radius);
}
