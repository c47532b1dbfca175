// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversion.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace conversion {

double KnotsFromMetresPerSecond(std::int32_t speed)
{
    return speed * KnotsPerMetrePerSecond;
}

std::int64_t RoundToInteger(double x)
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(x))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double twoToThe63 = 9223372036854775808.0;
    if (x >= twoToThe63)
        return Limits::max();
    if (x < -twoToThe63)
        return Limits::min();

    // Near the ends of the range every double is whole, so the + 1 below stays inside.
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<std::int64_t>(whole);
}

std::int32_t ReciprocalDirection(std::int32_t toDirection)
{
    return toDirection > 180 ? toDirection - 180 : toDirection + 180;
}

std::int32_t MagneticOffset(std::int32_t magneticNorth)
{
    return magneticNorth > 180 ? magneticNorth - 360 : magneticNorth;
}

std::int32_t TableDirection(std::int32_t toDirection, std::int32_t magneticNorth)
{
    const std::int64_t sum = std::int64_t{ReciprocalDirection(toDirection)} + MagneticOffset(magneticNorth);
    // Back into 1..360: a compass reading of -2 or 365 means nothing to a pilot.
    const std::int64_t fromZero = ((sum - 1) % 360 + 360) % 360;
    return static_cast<std::int32_t>(fromZero + 1);
}

std::int64_t RowTemperature(std::int32_t temperature, std::size_t row)
{
    return std::int64_t{temperature} - TemperatureOffsets.at(row);
}

std::string IntegerText(std::int64_t value)
{
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

} // namespace conversion
