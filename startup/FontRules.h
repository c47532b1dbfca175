// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// What of a fontconfig file of rules the layout's fonts need before the first
// frame. What Qt reads of a matched font is antialiasing, hinting, subpixel
// order and LCD filter: rules that set those, unless they name only other
// families. Rules for scanning fonts shape the caches every program shares,
// written by whichever configuration finds one cold: kept too. Font folders,
// caches and included files (the user's settings come this way) mean what
// they mean only in their own file: such a file is kept whole. Family
// substitution, aliases, font selection and synthesis, most of the rules,
// are not needed.
struct LayoutFontRules
{
    bool whole = false; // include the file as it is
    std::string rules;  // or only these of its rules
};

LayoutFontRules LayoutFontRulesOf(std::string_view file, const std::vector<std::string> &families);

// The files of rules fontconfig reads from a folder of them (conf.d), in its
// order: the names that start with a digit and end in ".conf", sorted byte by byte.
std::vector<std::string> RuleFileNames(const std::string &folder);
