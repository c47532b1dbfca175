// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace conversion {

// The integer a field's text holds: leading spaces, an optional sign, then
// decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X".
// Anything else, or a value outside 32 bits, holds no integer.
std::optional<std::int32_t> IntegerFromText(std::u16string_view text);

} // namespace conversion
