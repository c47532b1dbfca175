// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// Contrast is the ratio of two luminances, each a weighted sum of channels first made linear here.
// The choice of black or white rests on that ratio, and so does the stepwise shift of a colour
// towards whichever was chosen.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Blend(const QColor &from, const QColor &to, double amount)
{
    const auto mix = [amount](float a, float b) { return a + (b - a) * float(amount); };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    // Alpha is not carried over: the blend is opaque.
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
    const double first = RelativeLuminance(a) + 0.05;
    const double second = RelativeLuminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

QColor TextColourOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor ReadableAgainst(const QColor &colour, const QColor &background, double ratio)
{
    const QColor extreme = TextColourOn(background);
    // Twenty steps of five per cent end at the extreme itself, which always reads.
    QColor moved = colour;
    // Each step blends from the original colour, so step 3 is 15 % of the way, not a compound of
    // earlier steps. A colour that already passes comes back unchanged.
    for (int step = 1; step <= 20 && ContrastRatio(moved, background) < ratio; ++step)
        moved = Blend(colour, extreme, step / 20.0);
    return moved;
}
