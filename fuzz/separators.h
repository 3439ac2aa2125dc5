// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace fuzz {

// Each target runs every input under these: the point, the comma, U+066B ARABIC DECIMAL
// SEPARATOR (two bytes in UTF-8), and the empty separator that stands for the point.
inline constexpr std::array<std::string_view, 4> separators{".", ",", "\xD9\xAB", ""};

} // namespace fuzz
