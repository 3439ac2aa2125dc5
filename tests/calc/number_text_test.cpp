// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

using calc::CalculationFailure;

// U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
const std::string arabicSeparator = "\xD9\xAB";

// One row of the parse tables: reading text with separator must end in failure or, when that is
// None, in exactly value. Rows are built through number, mismatch and overflow below, so that each
// table states the expected outcome by name.
struct ParseCase {
    std::string text;
    std::string separator;
    CalculationFailure failure;
    double value; // when failure is None; its sign counts for zero too
};

// PrintToString quotes the text and makes control and invalid bytes visible, which matters here
// because many rows differ only in a tab, a NUL or a stray byte.
void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << testing::PrintToString(parseCase.text) << " with separator "
         << testing::PrintToString(parseCase.separator);
}

// A row that must parse. Whole numbers given as value convert to double exactly, and -0.0 keeps
// its sign on the way through.
ParseCase number(std::string text, std::string separator, double value) {
    return {std::move(text), std::move(separator), CalculationFailure::None, value};
}

// A row the grammar must refuse. The 0.0 is only a filler, as the test does not look at the value
// of a failed parse.
ParseCase mismatch(std::string text, std::string separator) {
    return {std::move(text), std::move(separator), CalculationFailure::TypeMismatch, 0.0};
}

// A row that is well formed but too large for a double, of either sign. Keeping it apart from
// mismatch pins down which failure is reported, not just that there is one.
ParseCase overflow(std::string text, std::string separator) {
    return {std::move(text), std::move(separator), CalculationFailure::Overflow, 0.0};
}

class ParseNumberText : public testing::TestWithParam<ParseCase> {};

// Runs once for every row of every table instantiated below, so a new rule of the grammar needs
// only new rows.
TEST_P(ParseNumberText, FollowsTheGrammar) {
    const ParseCase& expected = GetParam();
    const calc::ParsedNumber parsed = calc::parseNumberText(expected.text, expected.separator);
    EXPECT_EQ(parsed.failure, expected.failure);
    if (expected.failure == CalculationFailure::None) {
        // Exact equality is intended: the parser must land on the same double as the compiler does
        // for the literal, so an error in the last bit fails.
        EXPECT_EQ(parsed.value, expected.value);
        // -0.0 equals 0.0 in the comparison above, so only the sign bit tells "-0" from "0".
        EXPECT_EQ(std::signbit(parsed.value), std::signbit(expected.value));
    }
}

// One optional sign, then digits with at most one separator. Digits may be missing on one side of
// it but not on both: "5." and ".5" pass, "." does not. Leading zeros change nothing.
INSTANTIATE_TEST_SUITE_P(
    Mantissa, ParseNumberText,
    testing::Values(number("5", ".", 5), number("5.", ".", 5), number(".5", ".", 0.5),
                    number("5,", ",", 5), number(",5", ",", 0.5), number("7,1", ",", 7.1),
                    number("7.1", ".", 7.1), number("0007.10", ".", 7.1), number("-0", ".", -0.0),
                    number("+5", ".", 5), number("-5", ".", -5), number("-.5", ".", -0.5),
                    mismatch("", "."), mismatch(".", "."), mismatch(",", ","), mismatch("+", "."),
                    mismatch("-,", ","), mismatch("+-5", "."), mismatch("--5", "."),
                    mismatch("5-", "."), mismatch("1.2.3", "."), mismatch("1,,2", ",")));

// Spaces and tabs are dropped at the two ends and refused anywhere inside, even between sign and
// digits. Other white space counts as garbage. The NUL rows give an explicit length or count
// because a plain literal would end at the NUL and test a different text.
INSTANTIATE_TEST_SUITE_P(Blanks, ParseNumberText,
                         testing::Values(number(" 5", ".", 5), number("5 ", ".", 5),
                                         number(" \t 50,5\t ", ",", 50.5), mismatch(" ", "."),
                                         mismatch("\t", "."), mismatch("- 5", "."),
                                         mismatch("5 0", "."), mismatch("5 .5", "."),
                                         mismatch("5e 3", "."), mismatch("\n5", "."),
                                         mismatch("5\r", "."), mismatch("\v5", "."),
                                         mismatch("\u00A05", "."), // after a no-break space
                                         mismatch(std::string("5\0", 2), "."),
                                         mismatch(std::string(1, '\0') + "5", ".")));

// The exponent needs digits after its optional sign and a mantissa before it, and must be whole.
// With a zero mantissa its size is irrelevant: "0e99999999999999999999" is 0, not an overflow.
INSTANTIATE_TEST_SUITE_P(
    Exponent, ParseNumberText,
    testing::Values(number("5e3", ".", 5000), number("5E3", ".", 5000), number("5e+03", ".", 5000),
                    number("5e-3", ".", 0.005), number("5.e3", ".", 5000), number(".5e1", ".", 5),
                    number("1,5E-05", ",", 1.5e-5), number("2e0", ".", 2),
                    number("0e99999999999999999999", ".", 0), mismatch("e5", "."),
                    mismatch(".e5", "."), mismatch("5e", "."), mismatch("5e+", "."),
                    mismatch("5e-", "."), mismatch("5e3.5", "."), mismatch("5e3e3", "."),
                    mismatch("5e++3", "."), mismatch("5d3", "."), mismatch("5ee3", ".")));

// There is no digit grouping, so "1,000" with a point as separator is refused instead of being
// read as 1 or 1000. A two-byte separator must match whole; either byte alone is garbage. The
// literals are split after \xD9 and \xAB because a hex escape would swallow the digit 1 that
// follows.
INSTANTIATE_TEST_SUITE_P(OnlyTheLocaleSeparator, ParseNumberText,
                         testing::Values(mismatch("7.1", ","), mismatch("7,1", "."),
                                         mismatch("1,000", "."), mismatch("1.000", ","),
                                         mismatch("1.000,5", ","), mismatch("1'000", "."),
                                         mismatch("1 000", "."),
                                         number("7" + arabicSeparator + "1", arabicSeparator, 7.1),
                                         number(arabicSeparator + "5", arabicSeparator, 0.5),
                                         mismatch("7.1", arabicSeparator),
                                         mismatch(std::string("7\xD9") + "1", arabicSeparator),
                                         mismatch("7\xD9", arabicSeparator),
                                         mismatch(std::string("7\xAB") + "1", arabicSeparator),
                                         number("5", "", 5), number("5.5", "", 5.5),
                                         mismatch("5,5", "")));

// Several of these are accepted by the standard conversions, such as strtod with "inf", "nan" and
// "0x10", so a parser built on those has to turn them away itself. A valid number followed by a
// unit is refused as a whole, not read up to the unit.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ParseNumberText,
                         testing::Values(mismatch("inf", "."), mismatch("-inf", "."),
                                         mismatch("infinity", "."), mismatch("INF", "."),
                                         mismatch("nan", "."), mismatch("NaN", "."),
                                         mismatch("0x10", "."), mismatch("0x1p3", "."),
                                         mismatch("1p3", "."), mismatch("\u20AC5", "."),
                                         mismatch("5\u20AC", "."), mismatch("$5", "."),
                                         mismatch("5MHz", "."), mismatch("abc", "."),
                                         mismatch("\uFF15", "."), // full-width digit five
                                         mismatch("\xFF\xFE", "."), mismatch("5\xC0\x80", ".")));

// Too large is an overflow, too small becomes zero with its sign kept. Mantissa and exponent have
// to be judged together: 1 followed by 400 zeros and e-400 is 1, though either part alone is out
// of range. Near the smallest double, about 4.94e-324, half of it decides: ...328e-324 rounds up
// to it and ...327e-324 down to zero.
INSTANTIATE_TEST_SUITE_P(
    Range, ParseNumberText,
    testing::Values(overflow("1e400", "."), overflow("-1e400", "."),
                    overflow("1e99999999999999999999", "."),
                    number("1.7976931348623157e308", ".", DBL_MAX),
                    number("1.7976931348623158e308", ".", DBL_MAX), // below the halfway point
                    overflow("1.7976931348623159e308", "."),
                    overflow("1.79769313486232E+308", "."), // DBL_MAX as formatNumberText writes it
                    overflow("1" + std::string(309, '0'), "."),
                    number("1" + std::string(308, '0'), ".", 1e308), number("1e-400", ".", 0.0),
                    number("-1e-400", ".", -0.0), number("1e-99999999999999999999", ".", 0.0),
                    number("0," + std::string(400, '0') + "1", ",", 0.0),
                    number("4.9e-324", ".", std::numeric_limits<double>::denorm_min()),
                    number("2.4703282292062328e-324", ".",
                           std::numeric_limits<double>::denorm_min()),
                    number("2.4703282292062327e-324", ".", 0.0), // below half the smallest
                    number("2.2250738585072014e-308", ".", DBL_MIN), number("1e-310", ".", 1e-310),
                    number("1" + std::string(400, '0') + "e-400", ".", 1),
                    number("0." + std::string(400, '0') + "1e401", ".", 1)));

// One row of the format tables: value written with separator must give text, character for
// character.
struct FormatCase {
    double value;
    std::string separator;
    std::string text;
};

// Shows the inputs only; the expected and written texts already appear in the message of the
// failed comparison.
void PrintTo(const FormatCase& formatCase, std::ostream* out) {
    *out << testing::PrintToString(formatCase.value) << " with separator "
         << testing::PrintToString(formatCase.separator);
}

class FormatNumberText : public testing::TestWithParam<FormatCase> {};

// Compares whole texts, so a surplus zero, a lower-case e or a missing exponent sign fails as
// surely as a wrong digit.
TEST_P(FormatNumberText, WritesFifteenSignificantDigits) {
    EXPECT_EQ(calc::formatNumberText(GetParam().value, GetParam().separator), GetParam().text);
}

// Rounds to fifteen significant digits, then drops trailing zeros: 19.44827586206896... becomes
// 19.4482758620690 and is written 19.448275862069. This also hides binary noise, as in 0.1 + 0.2.
// Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatNumberText,
    testing::Values(FormatCase{62.400000000000006, ".", "62.4"}, FormatCase{18.0, ".", "18"},
                    FormatCase{1000.0 / (50.0 * 145.0) * 141.0, ".", "19.448275862069"},
                    FormatCase{1350, ".", "1350"}, FormatCase{0.181, ".", "0.181"},
                    FormatCase{-0.118, ".", "-0.118"}, FormatCase{0.1 + 0.2, ".", "0.3"},
                    FormatCase{1.0 / 3.0, ".", "0.333333333333333"},
                    FormatCase{2.0 / 3.0, ".", "0.666666666666667"},
                    FormatCase{123456.7890123456, ".", "123456.789012346"},
                    FormatCase{0.0, ".", "0"}, FormatCase{-0.0, ".", "0"}));

INSTANTIATE_TEST_SUITE_P(
    ExponentSwitch, FormatNumberText,
    testing::Values(FormatCase{0.0001, ".", "0.0001"}, FormatCase{0.00001, ".", "1E-05"},
                    FormatCase{0.000015, ".", "1.5E-05"},
                    FormatCase{0.00009999999999999999, ".", "0.0001"}, // rounds up to 1E-04
                    FormatCase{0.0000999999999999, ".", "9.99999999999E-05"},
                    FormatCase{999999999999999.0, ".", "999999999999999"},
                    FormatCase{1e15, ".", "1E+15"}, FormatCase{999999999999999.9, ".", "1E+15"},
                    FormatCase{123456789012345678.0, ".", "1.23456789012346E+17"},
                    FormatCase{1e100, ".", "1E+100"}, FormatCase{-2.5e300, ".", "-2.5E+300"},
                    FormatCase{DBL_MAX, ".", "1.79769313486232E+308"},
                    FormatCase{-DBL_MAX, ".", "-1.79769313486232E+308"},
                    FormatCase{DBL_MIN, ".", "2.2250738585072E-308"},
                    FormatCase{std::numeric_limits<double>::denorm_min(), ".",
                               "4.94065645841247E-324"},
                    FormatCase{1e-310, ".", "9.99999999999997E-311"}));

// Only the decimal point is replaced, so 1350 and 1E+15 look the same with a comma, and thousands
// are not grouped.
INSTANTIATE_TEST_SUITE_P(
    Separator, FormatNumberText,
    testing::Values(FormatCase{62.4, ",", "62,4"}, FormatCase{1.5e-5, ",", "1,5E-05"},
                    FormatCase{1350, ",", "1350"}, FormatCase{-0.118, ",", "-0,118"},
                    FormatCase{62.4, arabicSeparator, "62" + arabicSeparator + "4"},
                    FormatCase{1e15, ",", "1E+15"}, FormatCase{62.4, "", "62.4"}));

// Exponents past any 64-bit integer: read digit by digit into one, they would wrap around to a
// value of either sign, and a huge exponent would read as zero or a tiny one overflow.
INSTANTIATE_TEST_SUITE_P(
    ExponentPastAnyInteger, ParseNumberText,
    testing::Values(
        // 10^19 lies between 2^63 and 2^64; 2^63 and 2^64 themselves; 10^30 wraps many times.
        overflow("1e10000000000000000000", "."), overflow("1e+10000000000000000000", "."),
        overflow("-1e10000000000000000000", "."), overflow("1e9223372036854775808", "."),
        overflow("1e18446744073709551616", "."), overflow("1e18446744073709551617", "."),
        overflow("1e1000000000000000000000000000000", "."),
        overflow("0,0001e10000000000000000000", ","), number("1e-10000000000000000000", ".", 0.0),
        number("-1e-10000000000000000000", ".", -0.0), number("1e-9223372036854775808", ".", 0.0),
        number("1e-18446744073709551616", ".", 0.0), number("1e-18446744073709551617", ".", 0.0),
        number("1000e-1000000000000000000000000000000", ".", 0.0),
        number("0e10000000000000000000", ".", 0.0)));

} // namespace
