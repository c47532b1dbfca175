// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstFrameFonts.h"

// This file alone reads fontconfig's rule files and reaches into Qt's private
// font database (to have Qt list the fonts again after the first frame),
// because the first frame's own configuration takes 74 M instructions
// (Debian 12) and 70 M (Debian 13) out of it on a desktop with many fonts,
// more than the frame itself (docs/performance.md).

#include "FontRules.h"
#include "LayoutFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGui/private/qfontdatabase_p.h>

#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool layoutFontsOnly = false;

// Plain system calls: a few dozen small files, read before the first frame.
std::string FileText(const std::string &path)
{
    std::string text;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return text;
    char buffer[16384];
    for (ssize_t read; (read = ::read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(read));
    ::close(file);
    return text;
}

std::string XmlText(const QString &text)
{
    return text.toHtmlEscaped().toStdString();
}

// The system's own configuration (font folders, caches), with only those of
// its folder's rules that can change the layout's fonts, and the layout's
// families the only fonts listed. Empty where the configuration is not laid
// out as expected.
std::string LayoutFontsConfiguration(FcConfig *config)
{
    // Asked of the new configuration: asking the current one would load it whole.
    const std::unique_ptr<FcChar8, decltype(&FcStrFree)> mainFile(FcConfigGetFilename(config, nullptr), &FcStrFree);
    if (!mainFile)
        return {};
    const std::string mainPath = reinterpret_cast<const char *>(mainFile.get());
    std::string configuration = FileText(mainPath);

    constexpr std::string_view rulesInclude = "<include ignore_missing=\"yes\">conf.d</include>";
    const std::size_t rulesAt = configuration.find(rulesInclude);
    if (rulesAt == std::string::npos || configuration.find(rulesInclude, rulesAt + 1) != std::string::npos)
        return {};
    const std::string rulesFolder = mainPath.substr(0, mainPath.rfind('/') + 1) + "conf.d/";
    std::vector<std::string> families;
    for (const QString &family : LayoutFamilies())
        families.push_back(family.toStdString());
    std::string rules;
    for (const std::string &name : RuleFileNames(rulesFolder)) {
        const std::string path = rulesFolder + name;
        const LayoutFontRules kept = LayoutFontRulesOf(FileText(path), families);
        rules += kept.whole
            ? "<include ignore_missing=\"yes\">" + XmlText(QFile::decodeName(path.c_str())) + "</include>\n"
            : kept.rules;
    }
    configuration.replace(rulesAt, rulesInclude.size(), rules);

    constexpr std::string_view end = "</fontconfig>";
    const std::size_t endAt = configuration.rfind(end);
    if (endAt == std::string::npos)
        return {};
    std::string onlyLayoutFamilies = "<selectfont><acceptfont>";
    for (const QString &family : LayoutFamilies())
        onlyLayoutFamilies += "<pattern><patelt name=\"family\"><string>" + XmlText(family) + "</string></patelt></pattern>";
    // An empty pattern rejects every font; fontconfig 2.15 no longer lets the glob "*" do so.
    onlyLayoutFamilies += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont>\n";
    configuration.replace(endAt, end.size(), onlyLayoutFamilies + std::string(end));
    return configuration;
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
    const std::string configuration = LayoutFontsConfiguration(config);
    layoutFontsOnly = !configuration.empty()
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(configuration.c_str()), FcTrue)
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
