// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the number texts should do, worked out without the calculation library: a reader of the
// grammar of its own, C's strtod for the value and C's printf for the written text. The fuzz
// targets hold the library to these.

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

// Why a text is not a number; each names the rule of the grammar it breaks.
enum class GrammarRule {
    None,                  // accepted
    NoMantissaDigit,       // the mantissa needs at least one digit
    SecondSeparator,       // the mantissa holds at most one decimal separator
    ExponentWithoutDigits, // an e or E, with or without its sign, needs a digit after it
    BlankInsideTheNumber,  // blanks (space, tab) only before the sign and after the number
    ForeignCharacter,      // anything else: another sign, letters, other separators, bytes
};

[[nodiscard]] const char* ruleName(GrammarRule rule);

struct GrammarReading {
    GrammarRule broken = GrammarRule::None;
    // When accepted: the number without the blanks around, its separator written '.'.
    std::string pointText;
};

// The separator as the library takes it: an empty one stands for '.'.
[[nodiscard]] std::string_view effectiveSeparator(std::string_view separator);

[[nodiscard]] GrammarReading readGrammar(std::string_view text, std::string_view separator);

struct ReferenceNumber {
    GrammarRule broken = GrammarRule::None;
    bool outOfRange = false; // strtod's ERANGE with HUGE_VAL
    double value = 0.0;
};

// The grammar, then strtod in the C locale on what it accepts.
[[nodiscard]] ReferenceNumber referenceRead(std::string_view text, std::string_view separator);

// printf's "%.15G" in the C locale with the given separator; -0 written "0".
[[nodiscard]] std::string referenceWrite(double value, std::string_view separator);

} // namespace fuzz
