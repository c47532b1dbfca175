#include "LayoutFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

void EnsureLayoutFonts()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        const QDir bundled(QStringLiteral(":/fonts"));
        for (const QString &file : bundled.entryList(QDir::Files))
            QFontDatabase::addApplicationFont(bundled.filePath(file));
    }
    // The corner tag's display font is rarely installed; Tahoma at its size
    // fills the tag's box exactly, where the usual fallbacks overflow it.
    if (!QFontDatabase::hasFamily(QStringLiteral("Capture it 2")))
        QFont::insertSubstitution(QStringLiteral("Capture it 2"), QStringLiteral("Tahoma"));
}
