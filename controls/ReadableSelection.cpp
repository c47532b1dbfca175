// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadableSelection.h"

#include "Contrast.h"

#include <array>
#include <utility>

namespace {

// Beyond the fields' minimum of 4.5 to 1: the thin strokes of small text are
// antialiased lighter than their colour, and must still reach the minimum.
constexpr double SelectionContrast = 7;

// The selection's colour for a field, and its text's. Every field asks the
// same of the same colours, once for each colour group and again when its
// palette changes, and each answer costs dozens of colour conversions: the
// last answers are kept.
std::pair<QColor, QColor> SelectionColours(const QColor &highlight, const QColor &base)
{
    struct Answer
    {
        QRgba64 highlight;
        QRgba64 base;
        QColor selection;
        QColor text;
    };
    static std::array<Answer, 3> answers; // as many as colour groups
    static std::size_t next = 0;
    for (const Answer &answer : answers) {
        if (answer.selection.isValid() && answer.highlight == highlight.rgba64() && answer.base == base.rgba64())
            return {answer.selection, answer.text};
    }
    Answer &answer = answers[next];
    next = (next + 1) % answers.size();
    const QColor selection = ReadableAgainst(highlight, base, SelectionContrast);
    answer = {highlight.rgba64(), base.rgba64(), selection, TextColourOn(selection)};
    return {answer.selection, answer.text};
}

} // namespace

QPalette ReadableSelection(const QPalette &desktop, const QPalette &field)
{
    QPalette readable;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const auto [selection, text] =
            SelectionColours(desktop.color(group, QPalette::Highlight), field.color(group, QPalette::Base));
        readable.setColor(group, QPalette::Highlight, selection);
        readable.setColor(group, QPalette::HighlightedText, text);
    }
    return readable;
}
