// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace ui::forms {

// The decimal separator of the user's regional settings, which the keypad's decimal key types too.
[[nodiscard]] QString regionalDecimalPoint();
[[nodiscard]] std::string regionalDecimalSeparator();

} // namespace ui::forms
