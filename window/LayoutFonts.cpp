// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutFonts.h"

#include <QFont>
#include <QFontDatabase>

namespace {

const QString tahoma = QStringLiteral("Tahoma");
// The corner tag's display font.
const QString captureIt = QStringLiteral("Capture it 2");

} // namespace

void EnsureLayoutFonts()
{
    // Once per program, however many windows it makes.
    static const bool ensured = [] {
        // The plain list of installed families: asking for one family by name
        // runs the font configuration's alias rules, which cost more.
        const QStringList installed = QFontDatabase::families();
        // Qt reads a font file on the disk where it lies; without the file,
        // the system's choice of font stands.
        if (!installed.contains(tahoma))
            QFontDatabase::addApplicationFont(QStringLiteral(QUORVALE_TAHOMA_SUBSTITUTE));
        // The corner tag's display font is rarely installed; Tahoma at its size
        // fills the tag's box exactly, where the usual fallbacks overflow it.
        if (!installed.contains(captureIt))
            QFont::insertSubstitution(captureIt, tahoma);
        return true;
    }();
    Q_UNUSED(ensured);
}

QStringList LayoutFamilies()
{
    return {tahoma, captureIt};
}
