// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerFromText.h"

namespace {

int DigitValue(char16_t c, int base)
{
    int value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// Consumes a hexadecimal prefix, if any, and says which base the digits are in.
int TakeBase(std::u16string_view &text)
{
    for (std::u16string_view prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return 16;
        }
    }
    return 10;
}

} // namespace

std::optional<std::int32_t> conversion::IntegerFromText(std::u16string_view text)
{
    while (text.starts_with(u' '))
        text.remove_prefix(1);

    bool negative = false;
    if (text.starts_with(u'+') || text.starts_with(u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    const int base = TakeBase(text);
    if (text.empty())
        return std::nullopt;

    // Accumulate the magnitude in 64 bits and stop as soon as it cannot fit.
    constexpr std::int64_t magnitudeLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (char16_t c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > magnitudeLimit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
