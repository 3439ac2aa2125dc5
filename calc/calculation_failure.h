// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

// How a calculation stopped. The calculation never throws: this comes back as a value.
enum class CalculationFailure {
    None,
    TypeMismatch,
    DivisionByZero,
    Overflow,
};

} // namespace calc
