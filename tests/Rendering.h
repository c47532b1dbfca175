// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as it is painted, read back pixel by pixel: rendered into an
// image at a scale, with the device rectangles its items occupy there.

#include <QHash>
#include <QImage>
#include <QWidget>

#include <cmath>

// Rendered as a desktop at that scale shows it: every item paints through
// the same device-pixel transform as on a screen at that scale.
inline QImage RenderedAt(QWidget *window, qreal scale)
{
    QImage image(QSize(int(std::ceil(window->width() * scale)), int(std::ceil(window->height() * scale))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta); // anything left unpainted stands out
    window->render(&image);
    return image;
}

// The device pixels an item is given at that scale: its corners rounded to the pixel grid.
inline QRect DeviceRectOf(const QWidget *item, const QWidget *window, qreal scale)
{
    const QPoint topLeft = item->mapTo(window, QPoint(0, 0));
    const auto grid = [scale](int logical) { return int(std::lround(logical * scale)); };
    return QRect(QPoint(grid(topLeft.x()), grid(topLeft.y())),
                 QPoint(grid(topLeft.x() + item->width()) - 1, grid(topLeft.y() + item->height()) - 1));
}

inline QColor MostCommonColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            common = it.key();
            most = it.value();
        }
    }
    return QColor::fromRgb(common);
}
