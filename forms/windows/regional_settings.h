// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace forms {

// The decimal separator of the user's regional settings, which the keypad's decimal key types too.
[[nodiscard]] QString regionalDecimalPoint();
[[nodiscard]] std::string regionalDecimalSeparator();

} // namespace forms
