// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstFrameFonts.h"

#include "LayoutFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGui/private/qfontdatabase_p.h>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <utility>

namespace {

bool layoutFontsOnly = false;

// Of the configuration's folder of rules, the ones a layout that names its
// fonts can need: all but family substitution (30 to 49) and generic aliases
// (60 to 69), which are most of the parsing.
bool NeededForNamedFonts(const QString &ruleFile)
{
    bool numbered = false;
    const int number = ruleFile.section(QLatin1Char('-'), 0, 0).toInt(&numbered);
    return numbered && !(number >= 30 && number <= 49) && !(number >= 60 && number <= 69);
}

// The system's own configuration (font folders, caches), with only those
// rules of its folder, and the layout's families the only fonts listed.
// Empty where the configuration is not laid out as expected.
QByteArray LayoutFontsConfiguration(FcConfig *config)
{
    // Asked of the new configuration: asking the current one would load it whole.
    const std::unique_ptr<FcChar8, decltype(&FcStrFree)> mainFile(FcConfigGetFilename(config, nullptr), &FcStrFree);
    if (!mainFile)
        return {};
    const QString mainPath = QFile::decodeName(reinterpret_cast<const char *>(mainFile.get()));
    QFile file(mainPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString configuration = QString::fromUtf8(file.readAll());

    const QString rulesInclude = QStringLiteral("<include ignore_missing=\"yes\">conf.d</include>");
    if (configuration.count(rulesInclude) != 1)
        return {};
    const QDir rules(QFileInfo(mainPath).dir().filePath(QStringLiteral("conf.d")));
    QString includes;
    for (const QString &rule : rules.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name)) {
        if (NeededForNamedFonts(rule))
            includes += QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n")
                            .arg(rules.filePath(rule).toHtmlEscaped());
    }
    configuration.replace(rulesInclude, includes);

    QString accepted;
    for (const QString &family : LayoutFamilies())
        accepted += QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>")
                        .arg(family.toHtmlEscaped());
    const QString onlyLayoutFamilies = QStringLiteral(
        // An empty pattern rejects every font; fontconfig 2.15 no longer lets the glob "*" do so.
        "<selectfont><acceptfont>%1</acceptfont><rejectfont><pattern/></rejectfont></selectfont>\n"
        "</fontconfig>").arg(accepted);
    const qsizetype end = configuration.lastIndexOf(QStringLiteral("</fontconfig>"));
    if (end < 0)
        return {};
    configuration.replace(end, qsizetype(QStringLiteral("</fontconfig>").size()), onlyLayoutFamilies);
    return configuration.toUtf8();
}

} // namespace

void UseLayoutFontsOnly()
{
    // Our own title bar on Wayland draws in the desktop's font; whoever
    // chooses a configuration of their own keeps it.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || qEnvironmentVariableIsSet("FONTCONFIG_FILE")
        || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return;
    FcConfig *config = FcConfigCreate();
    const QByteArray configuration = LayoutFontsConfiguration(config);
    layoutFontsOnly = !configuration.isEmpty()
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(configuration.constData()), FcTrue)
        && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

void UseAllFonts()
{
    if (!std::exchange(layoutFontsOnly, false))
        return;
    FcConfig *all = FcInitLoadConfigAndFonts();
    if (!all)
        return;
    FcConfigSetCurrent(all);
    FcConfigDestroy(all);
    // Qt lists the fonts again, now, not at the next keystroke; the layout's
    // own font file goes into the new list too. Only this thread uses fonts,
    // so Qt's lock around its font database is not needed.
    QFontDatabasePrivate::instance()->invalidate();
    QFontDatabase::families();
}
