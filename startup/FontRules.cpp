// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontRules.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Whether, somewhere in text, one of words follows the character mark.
bool AnyAfter(std::string_view text, char mark, std::initializer_list<std::string_view> words)
{
    const char *const end = text.data() + text.size();
    for (const char *at = text.data(); (at = static_cast<const char *>(std::memchr(at, mark, end - at)));) {
        const std::string_view rest(++at, end);
        // The first letter rules out most places without a call.
        if (std::any_of(words.begin(), words.end(), [&](std::string_view word) {
                return !rest.empty() && rest.front() == word.front() && rest.starts_with(word);
            }))
            return true;
    }
    return false;
}

// Properties and targets are named in attribute values, in either quotes.
bool AnyInQuotes(std::string_view text, std::initializer_list<std::string_view> values)
{
    return AnyAfter(text, '"', values) || AnyAfter(text, '\'', values);
}

bool SetsWhatQtReads(std::string_view rule)
{
    return AnyInQuotes(rule, {"antialias", "hint", "autohint", "rgba", "lcdfilter"});
}

std::string WithoutComments(std::string_view text)
{
    std::string kept;
    for (std::size_t at = 0;;) {
        const std::size_t comment = text.find("<!--", at);
        kept += text.substr(at, comment == npos ? npos : comment - at);
        if (comment == npos)
            return kept;
        const std::size_t end = text.find("-->", comment + 4);
        if (end == npos)
            return kept;
        at = end + 3;
    }
}

// As fontconfig compares family names: without blanks, in any case.
std::string FamilyKey(std::string_view family)
{
    std::string key;
    for (const char c : family) {
        if (c != ' ')
            key += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// Whether a rule tests for families, none of them one of these: as a font's
// or a request's family, which is one of these, never passes such a test.
// Only a plain test (equal to any of the named strings) counts.
bool NamesOnlyOtherFamilies(std::string_view rule, const std::vector<std::string> &families)
{
    for (std::size_t start = rule.find("<test"); start != npos; start = rule.find("<test", start + 1)) {
        const std::size_t tagEnd = rule.find('>', start);
        const std::size_t end = rule.find("</test>", start);
        if (tagEnd == npos || end == npos)
            return false;
        const std::string_view tag = rule.substr(start, tagEnd - start);
        if (!AnyInQuotes(tag, {"family\"", "family'"}) || tag.find("qual=") != npos
            || (tag.find("compare=") != npos && !AnyInQuotes(tag, {"eq\"", "eq'"})))
            continue;
        constexpr std::string_view stringStart = "<string>";
        constexpr std::string_view stringEnd = "</string>";
        const std::string_view values = rule.substr(tagEnd + 1, end - tagEnd - 1);
        bool others = false;
        for (std::size_t at = values.find('<'); at != npos; at = values.find('<', at + 1)) {
            const std::string_view element = values.substr(at);
            if (element.starts_with(stringEnd))
                continue;
            if (!element.starts_with(stringStart))
                return false; // a value we do not read
            const std::size_t valueEnd = element.find(stringEnd);
            if (valueEnd == npos)
                return false;
            const std::string key = FamilyKey(element.substr(stringStart.size(), valueEnd - stringStart.size()));
            if (std::any_of(families.begin(), families.end(),
                    [&](const std::string &family) { return FamilyKey(family) == key; }))
                return false;
            others = true;
        }
        if (others)
            return true;
    }
    return false;
}

} // namespace

// Looking only after quotes and angle brackets reads the few dozen files of
// a system at a glance; rules do not nest, each runs from its start tag to
// the next end tag.
LayoutFontRules LayoutFontRulesOf(std::string_view file, const std::vector<std::string> &families)
{
    if (AnyAfter(file, '<', {"dir", "cachedir", "include"}))
        return {true, {}};
    if (!SetsWhatQtReads(file) && !AnyInQuotes(file, {"scan"}))
        return {};
    const std::string uncommented = WithoutComments(file);
    const std::string_view text = uncommented;
    LayoutFontRules kept;
    for (std::size_t start = text.find("<match"); start != npos;) {
        const std::size_t tagEnd = text.find('>', start);
        if (tagEnd == npos)
            break;
        const std::string_view tag = text.substr(start, tagEnd - start);
        const std::size_t end = text.find("</match>", tagEnd);
        if (tag.ends_with('/') || end == npos) {
            start = text.find("<match", tagEnd);
            continue;
        }
        const std::string_view rule = text.substr(start, end + std::strlen("</match>") - start);
        if (AnyInQuotes(tag, {"scan\"", "scan'"}) || (SetsWhatQtReads(rule) && !NamesOnlyOtherFamilies(rule, families)))
            kept.rules += std::string(rule) + '\n';
        start = text.find("<match", end);
    }
    return kept;
}

std::vector<std::string> RuleFileNames(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *entries = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (!name.empty() && name.front() >= '0' && name.front() <= '9' && name.ends_with(".conf"))
                names.emplace_back(name);
        }
        ::closedir(entries);
    }
    std::sort(names.begin(), names.end());
    return names;
}
