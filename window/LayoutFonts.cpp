#include "LayoutFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

void EnsureLayoutFonts()
{
    // The plain list of installed families: asking for one family by name
    // runs the font configuration's alias rules, a third of our start-up.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QStringLiteral("Tahoma"))) {
        const QDir bundled(QStringLiteral(":/fonts"));
        for (const QString &file : bundled.entryList(QDir::Files)) {
            // Used in place inside the program rather than copied to the heap.
            const QResource font(bundled.filePath(file));
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size()));
        }
    }
    // The corner tag's display font is rarely installed; Tahoma at its size
    // fills the tag's box exactly, where the usual fallbacks overflow it.
    if (!installed.contains(QStringLiteral("Capture it 2")))
        QFont::insertSubstitution(QStringLiteral("Capture it 2"), QStringLiteral("Tahoma"));
}
