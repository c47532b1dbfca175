// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a colour was painted, and the strongest pixel of what is drawn on a
// background: where strokes are wider than their antialiased edges, the ink
// itself.

#include "Contrast.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The bounding box of the pixels of that colour within the area.
inline QRect AreaOfColour(const QImage &image, const QRect &area, const QColor &colour)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                found |= QRect(x, y, 1, 1);
    return found;
}

// The colour in the area that stands out most from the background.
inline QColor MostContrasting(const QImage &image, const QRect &area, const QColor &background)
{
    QColor best = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor here = image.pixelColor(x, y);
            if (ContrastRatio(here, background) > ContrastRatio(best, background))
                best = here;
        }
    }
    return best;
}
