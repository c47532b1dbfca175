// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DevicePixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Rounds edges, not sizes, so rectangles that share a logical edge meet without gap or overlap.
QRect DeviceRect(const QPainter &painter, const QRect &logical)
{
    const QRectF exact = painter.deviceTransform().mapRect(QRectF(logical));
    // QRect's corners are inclusive, hence the -1: at 125 %, edges 1 and 3 become 1.25 and 3.75,
    // giving pixels 1 to 3.
    return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
        QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

void UseDevicePixels(QPainter &painter)
{
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
}

qreal DeviceScale(const QPainter &painter)
{
    return painter.deviceTransform().m11();
}

int DeviceLineWidth(const QPainter &painter)
{
    return std::max(1, int(std::floor(DeviceScale(painter))));
}
