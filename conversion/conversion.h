// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Wind and temperature arithmetic behind the output table: pure functions,
// defined for every 32-bit input (the fields briefly hold out-of-range
// values while the user types).

#include <array>
#include <cstdint>
#include <string>

namespace conversion {

// The decimal as published, not 3600/1852: the table must match it digit for digit.
inline constexpr double KnotsPerMetrePerSecond = 1.943844492440605;

// Subtracted from the entered temperature, one per table row, top to bottom.
inline constexpr std::array<int, 5> TemperatureOffsets = {0, 2, 4, 13, 52};

double KnotsFromMetresPerSecond(std::int32_t speed);

// Nearest integer, exact halves to the even neighbour; NaN gives 0 and
// values beyond the 64-bit range saturate at its ends.
std::int64_t RoundToInteger(double x);

// The direction the wind comes from, given the one it blows towards.
std::int32_t ReciprocalDirection(std::int32_t toDirection);

// 1 to 180 stand for that many degrees east, 181 to 359 for west (negative), 360 for none.
std::int32_t MagneticOffset(std::int32_t magneticNorth);

// The value of a direction cell, always within 1 to 360.
std::int32_t TableDirection(std::int32_t toDirection, std::int32_t magneticNorth);

// The value of a temperature cell: temperature minus the row's offset (row 0 is the top).
std::int64_t RowTemperature(std::int32_t temperature, std::size_t row);

// Plain decimal: a leading "-" when negative, then the digits.
std::string IntegerText(std::int64_t value);

} // namespace conversion
