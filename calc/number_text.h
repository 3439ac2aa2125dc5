// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculation_failure.h"

#include <string>
#include <string_view>

namespace calc {

struct ParsedNumber {
    double value = 0.0;
    CalculationFailure failure = CalculationFailure::None;

    [[nodiscard]] bool ok() const { return failure == CalculationFailure::None; }
};

// Reads a number typed by the user, with the locale's decimal separator passed in.
// Grammar: [blanks] [+|-] digits-with-at-most-one-separator [(e|E) [+|-] digits] [blanks],
// at least one mantissa digit; blanks are space and tab. Anything else is TypeMismatch;
// a value beyond the double range is Overflow; one below it rounds (to zero if need be).
// The separator may be several bytes (a UTF-8 character); an empty one stands for '.'.
[[nodiscard]] ParsedNumber parseNumberText(std::string_view text,
                                           std::string_view decimalSeparator);

// Writes a value as C's "%.15G" would, with the given decimal separator and no grouping;
// -0 is written "0".
[[nodiscard]] std::string formatNumberText(double value, std::string_view decimalSeparator);

} // namespace calc
