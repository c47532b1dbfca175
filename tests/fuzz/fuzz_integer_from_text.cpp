// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text a field may hold: reading it must neither throw nor misread.
#include "IntegerFromText.h"
#include "conversion.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// The first byte chooses how the rest becomes text: widened byte by byte,
// which reaches the ASCII cases quickly, or as UTF-16 code units in pairs.
std::u16string TextFrom(const std::uint8_t *data, std::size_t size)
{
    std::u16string text;
    if (size == 0)
        return text;
    const bool pairs = data[0] & 1;
    for (std::size_t i = 1; i < size; i += pairs ? 2 : 1)
        text.push_back(pairs && i + 1 < size ? char16_t(data[i] | data[i + 1] << 8) : char16_t(data[i]));
    return text;
}

// A plain decimal, "-" optional, which std::from_chars reads by the same rule.
bool IsPlainDecimal(const std::string &text)
{
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string text = TextFrom(data, size);
    const std::optional<std::int32_t> read = conversion::IntegerFromText(text);

    if (read) {
        // What the table writes back must read as the same value.
        const std::string written = conversion::IntegerText(*read);
        Require(conversion::IntegerFromText(std::u16string(written.begin(), written.end())) == read);
    }

    const std::string narrow(text.begin(), text.end());
    if (std::u16string(narrow.begin(), narrow.end()) == text && IsPlainDecimal(narrow)) {
        std::int32_t expected = 0;
        const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), expected);
        Require(end == narrow.data() + narrow.size());
        Require(error == std::errc() ? read == expected : !read);
    }
    return 0;
}
