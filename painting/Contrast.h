// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;

// Contrast between two colours as the accessibility guidelines for the web
// measure it: from 1 (none) to 21 (black on white). Text needs 4.5.
double ContrastRatio(const QColor &a, const QColor &b);

// Black or white, whichever stands out more from the background; either
// reaches at least 4.58 against any colour.
QColor TextColourOn(const QColor &background);

// The colour, moved towards black on a light background (towards white on a
// dark one) just far enough to reach the given contrast with the background.
QColor ReadableAgainst(const QColor &colour, const QColor &background, double ratio);
