// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace {

const QString tahoma = QStringLiteral("Tahoma");
// The corner tag's display font.
const QString captureIt = QStringLiteral("Capture it 2");

// The Tahoma-metric font the build names, read in place: mapped rather than
// copied, and kept open and mapped while the program runs, as the font
// database draws glyphs straight from it. Without the file, the system's
// choice of font stands.
void AddTahomaSubstitute()
{
    static QFile *const font = new QFile(QStringLiteral(QUORVALE_TAHOMA_SUBSTITUTE));
    const uchar *data = font->open(QIODevice::ReadOnly) ? font->map(0, font->size()) : nullptr;
    if (data)
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), font->size()));
}

} // namespace

void EnsureLayoutFonts()
{
    // Once per program, however many windows it makes.
    static const bool ensured = [] {
        // The plain list of installed families: asking for one family by name
        // runs the font configuration's alias rules, a third of our start-up.
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(tahoma))
            AddTahomaSubstitute();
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
