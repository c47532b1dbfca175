// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any 32-bit field values: the conversions must stay defined and in range.
#include "conversion.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Aborts on a broken property, which the fuzzer takes as a crash and keeps the input for. Unlike
// assert, this still checks in a build with NDEBUG.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Takes the next value from the input, zero-filled where the input runs out.
template <typename T>
T Take(const std::uint8_t *&data, std::size_t &size)
{
    T value{};
    // Copies no more than what is left. With two bytes remaining, a 32-bit value gets those two
    // and keeps zeros in the others, so short inputs still run every check.
    const std::size_t taken = std::min(sizeof value, size);
    std::memcpy(&value, data, taken);
    data += taken;
    size -= taken;
    return value;
}

void CheckIntegerTextRoundTrips(std::int64_t value)
{
    const std::string text = conversion::IntegerText(value);
    std::int64_t back = 0;
    // The parse must use up the whole text, so a stray character at either end fails as surely as
    // a wrong number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    Require(error == std::errc() && end == text.data() + text.size() && back == value);
}

void CheckRounding(double x)
{
    // The call itself is made for every double, infinities included; the half-unit bound is asked
    // only below 2^62, well inside what 64 bits hold.
    const std::int64_t rounded = conversion::RoundToInteger(x);
    if (std::isnan(x))
        Require(rounded == 0);
    else if (std::abs(x) < 0x1p62)
        Require(std::abs(double(rounded) - x) <= 0.5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The order of these calls is the input's layout, 24 bytes in all. Changing it changes what
    // inputs already collected mean.
    const auto toDirection = Take<std::int32_t>(data, size);
    const auto magneticNorth = Take<std::int32_t>(data, size);
    const auto speed = Take<std::int32_t>(data, size);
    const auto temperature = Take<std::int32_t>(data, size);
    const auto anyValue = Take<std::int64_t>(data, size);

    const std::int32_t direction = conversion::TableDirection(toDirection, magneticNorth);
    Require(direction >= 1 && direction <= 360);

    const double knots = conversion::KnotsFromMetresPerSecond(speed);
    CheckRounding(knots);
    CheckRounding(knots * 2);
    // Reading raw bits as a double reaches NaN, infinities and tiny values that a speed cannot
    // produce.
    CheckRounding(std::bit_cast<double>(anyValue));

    for (std::size_t row = 0; row < conversion::TemperatureOffsets.size(); ++row)
        CheckIntegerTextRoundTrips(conversion::RowTemperature(temperature, row));
    CheckIntegerTextRoundTrips(anyValue);
    CheckIntegerTextRoundTrips(direction);
    return 0;
}
