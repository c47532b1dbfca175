// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QPainter;

// Painting on the device's own pixel grid. At a fractional scale (125 %,
// 150 %...) a line one layout pixel wide straddles device pixels: drawn as
// it is, it blurs, or rounding drops it from a side. Outlines drawn with
// these sit on whole device pixels, inside what the toolkit gives the widget.

// The device pixels the toolkit gives a rectangle of the widget being painted:
// its corners rounded to the grid, as it rounds the widget's own clip.
QRect DeviceRect(const QPainter &painter, const QRect &logical);

// From here on the painter's coordinates are the device's pixels.
void UseDevicePixels(QPainter &painter);

// The scale from layout pixels to device pixels.
qreal DeviceScale(const QPainter &painter);

// A line one layout pixel wide, in whole device pixels: at least one.
int DeviceLineWidth(const QPainter &painter);
