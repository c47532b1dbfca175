#include "LayoutFonts.h"

#include <QDir>
#include <QFontDatabase>

void EnsureLayoutFonts()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    const QDir bundled(QStringLiteral(":/fonts"));
    for (const QString &file : bundled.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(bundled.filePath(file));
}
