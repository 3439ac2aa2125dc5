// SPDX-License-Identifier: GPL-3.0-or-later
// Random and hostile input texts under both separators. The seed is fixed and printed, so a
// failure reproduces; ELLITTICO_RANDOM_SEED picks another seed and ELLITTICO_RANDOM_CASES the
// number of calculations per separator.

#include "compat/bit.h"
#include "compat/charconv.h"
#include "hostile_text_generator.h"
#include "localised_text.h"

#include "calc/design_table.h"
#include "calc/filter_calculation.h"
#include "calc/number_text.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using calc::CalculationFailure;
using calc::FilterInputs;
using calc::FilterResult;

constexpr std::uint64_t defaultSeed = 20240611;
#if defined(__SANITIZE_ADDRESS__)
#define ELLITTICO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer this way. The question sits in a nested #if because a compiler
// without __has_feature could not parse the call in the same condition that asks whether it
// exists.
#define ELLITTICO_SANITIZED 1
#endif
#endif

#ifdef ELLITTICO_SANITIZED
constexpr std::size_t defaultCases = 50000; // each case runs about ten times slower there
#else
constexpr std::size_t defaultCases = 150000;
#endif
// Limits the messages and also ends the random loops, so one broken rule does not flood the log
// with thousands of cases.
constexpr int failuresShown = 5;

// Gives a value only when the whole text is one unsigned number that fits 64 bits. An unset
// variable, an empty text or a number too large yields nullopt, and the callers then fall back to
// their defaults without a message.
std::optional<std::uint64_t> environmentNumber(const char* name) {
    const char* const text = std::getenv(name);
    if (text == nullptr)
        return std::nullopt;
    std::uint64_t value = 0;
    const std::string_view view(text);
    const auto [end, error] = compat::from_chars(view.data(), view.data() + view.size(), value);
    // Parsing stops at the first character that is no digit, so "12a" would pass as 12 without the
    // check on the end.
    if (error != std::errc{} || end != view.data() + view.size())
        return std::nullopt;
    return value;
}

std::uint64_t seed() {
    return environmentNumber("ELLITTICO_RANDOM_SEED").value_or(defaultSeed);
}

// A count of 0 is accepted and leaves the random loops empty; the megabyte test does not ask for
// this number.
std::size_t caseCount() {
    return static_cast<std::size_t>(
        environmentNumber("ELLITTICO_RANDOM_CASES").value_or(defaultCases));
}

// Each test draws from its own stream, so one can be repeated alone.
std::uint64_t seedFor(std::string_view test, std::string_view separator) {
    // An FNV-1a style fold that starts from the seed, over a text such as "texts/,". The product
    // is meant to wrap at 64 bits. Renaming a label changes the stream, and with it the cases that
    // a known seed reproduces.
    std::uint64_t hash = seed();
    for (const char c : std::string(test) + "/" + std::string(separator))
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

// Prints the seed in effect, so a variable that could not be read shows up here as the default.
void announceSeed() {
    std::cout << "[ seed     ] ELLITTICO_RANDOM_SEED=" << seed() << '\n';
}

// Cuts long texts so that a megabyte input stays legible in a message: 80 bytes, then "...
// (1048576 bytes)". PrintToString adds quotes and escapes unprintable bytes.
std::string shown(const std::string& text) {
    if (text.size() > 80)
        return testing::PrintToString(text.substr(0, 80)) + "... (" + std::to_string(text.size()) +
               " bytes)";
    return testing::PrintToString(text);
}

std::string shown(const FilterInputs& inputs) {
    return "cut-off " + shown(inputs.cutoffText) + ", attenuation " +
           shown(inputs.attenuationText) + ", impedance " + shown(inputs.impedanceText);
}

// Every double from the top 4e-15 of the range is written as this, 15 digits rounded up, which is
// itself beyond the range and so reads as Overflow, as C's strtod reports it too. The one text
// that does not read back.
bool isLargestDoubleAsWritten(const std::string& text, const std::string& separator) {
    // DBL_MAX is about 1.7976931348623157E+308, and 15 digits make that 1.79769313486232E+308,
    // which is larger.
    return text == calc::formatNumberText(DBL_MAX, separator) ||
           text == calc::formatNumberText(-DBL_MAX, separator);
}

bool readsBack(const std::string& text, const std::string& separator) {
    const calc::ParsedNumber parsed = calc::parseNumberText(text, separator);
    // A text that does not parse still passes if it is the rounded largest double and the failure
    // is Overflow; any other failure means it does not read back.
    if (!parsed.ok())
        return parsed.failure == CalculationFailure::Overflow &&
               isLargestDoubleAsWritten(text, separator);
    // Texts are compared, not doubles, because 15 digits do not identify a double: 0.1 + 0.2 is
    // written as 0.3 and read back as a neighbouring value, yet writes 0.3 again.
    return calc::formatNumberText(parsed.value, separator) == text;
}

// Empty when the number text keeps its promises: no infinity or NaN, only the three outcomes,
// and a present value written and read back stays the same text.
std::string numberViolation(const std::string& text, const std::string& separator) {
    const calc::ParsedNumber parsed = calc::parseNumberText(text, separator);
    if (parsed.failure == CalculationFailure::DivisionByZero)
        return "parse gave DivisionByZero";
    // TypeMismatch and Overflow are legitimate answers to a hostile text, so there is nothing more
    // to check.
    if (!parsed.ok())
        return {};
    if (!std::isfinite(parsed.value))
        return "parse gave a value that is not finite";
    const std::string written = calc::formatNumberText(parsed.value, separator);
    if (!readsBack(written, separator))
        return "the written value " + shown(written) + " does not read back";
    return {};
}

// Returns the first broken rule, or an empty text. The order counts: the leading run is
// established first, and the counts and the last loop rely on it.
std::string resultViolation(const FilterInputs& inputs, const FilterResult& result,
                            const std::string& separator) {
    std::size_t present = 0;
    bool gap = false;
    for (const calc::FilterOutput output : calc::filterOutputs) {
        if (result.texts[output]) {
            // A text after a gap would mean that the calculation went on past the step that
            // stopped it.
            if (gap)
                return "the present texts are not a leading run";
            ++present;
        } else {
            gap = true;
        }
    }

    if (result.rowFound != calc::findDesignRow(inputs.attenuationText).has_value())
        return "rowFound disagrees with findDesignRow";
    // Without a row nothing is calculated, so even an unreadable cut-off must not be reported as a
    // failure.
    if (!result.rowFound && (present != 0 || result.failure != CalculationFailure::None))
        return "no row, yet texts or a failure";
    if (result.rowFound && result.failure == CalculationFailure::None && present != 10)
        return "no failure, yet " + std::to_string(present) + " texts";
    // Texts are read at two moments: the cut-off before any output, and the impedance after the
    // stopband and the two notches. A mismatch can therefore leave 0 or 3 texts, nothing else.
    if (result.failure == CalculationFailure::TypeMismatch && present != 0 && present != 3)
        return "TypeMismatch after " + std::to_string(present) + " texts";
    // The first three outputs are already written when a division by zero can stop the
    // calculation.
    if (result.failure == CalculationFailure::DivisionByZero && present != 3)
        return "DivisionByZero after " + std::to_string(present) + " texts";
    // Overflow may strike at any step, so any count from 0 to 9 is possible, but a complete set
    // contradicts it.
    if (result.failure == CalculationFailure::Overflow && present == 10)
        return "Overflow with all ten texts";

    // The cut-off is always read first, and a failure in reading it stops everything.
    if (result.rowFound) {
        // The cut-off is parsed here a second time, independently of the result, to compare the
        // two failures.
        const calc::ParsedNumber cutoff = calc::parseNumberText(inputs.cutoffText, separator);
        if (!cutoff.ok() && (result.failure != cutoff.failure || present != 0))
            return "the cut-off's failure is not the result's";
    }

    std::string violation;
    for (const calc::FilterOutput output : calc::filterOutputs) {
        const std::optional<std::string>& text = result.texts[output];
        // The present texts are a leading run, so the first absent one ends them.
        if (!text)
            break;
        const std::string where =
            "output " + std::to_string(static_cast<int>(output)) + " " + shown(*text) + ": ";
        // Upper case is enough here, since the %.15G form writes INF and NAN in capitals.
        if (text->find("INF") != std::string::npos || text->find("NAN") != std::string::npos)
            violation = where + "an infinity or NaN";
        else if (!readsBack(*text, separator))
            violation = where + "does not read back as the same value";
        if (!violation.empty())
            break;
    }
    return violation;
}

const std::array<std::string, 2> separators{".", ","};

// gtest allows only letters, digits and underscores in a parameter name, so the separator itself
// cannot serve.
std::string separatorName(const testing::TestParamInfo<std::string>& info) {
    return info.param == "." ? "point" : "comma";
}

// gtest builds a new fixture for each test and parameter, so the failure count and the outcomes
// start at zero for each separator.
class RandomCalculation : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { announceSeed(); }

    // Reports a broken invariant, or an exception, with the inputs that caused it.
    void check(const FilterInputs& inputs, std::size_t caseNumber, bool repeat) {
        const std::string& separator = GetParam();
        std::string violation;
        try {
            const FilterResult result = calc::calculateFilter(inputs, separator);
            // Slot 0 is "no row"; with a row, the failure's number plus one picks the slot, so
            // None goes to 1 and Overflow to 4. This relies on the enumerators running from 0 to 3
            // in the order that TearDown prints; another enumerator needs a larger array.
            ++m_outcomes[result.rowFound ? 1 + static_cast<std::size_t>(result.failure) : 0];
            violation = resultViolation(inputs, result, separator);
            // The two number fields are also checked alone, which covers an impedance the
            // calculation never got to. The attenuation is left out because it is looked up as a
            // key, not parsed.
            for (const std::string* text : {&inputs.cutoffText, &inputs.impedanceText}) {
                if (violation.empty())
                    violation = numberViolation(*text, separator);
            }
            if (violation.empty() && repeat) {
                // The same inputs must give the same texts and failure again, which would expose
                // state kept between calls.
                const FilterResult again = calc::calculateFilter(inputs, separator);
                if (again.texts.values != result.texts.values)
                    violation = "a second calculation differs";
                if (again.failure != result.failure)
                    violation = "a second calculation fails otherwise";
            }
        } catch (const std::exception& error) {
            violation = std::string("threw ") + error.what();
        } catch (...) {
            violation = "threw";
        }
        // The count goes up only for a violation, and it goes on past the limit without a message.
        // The random test reads it to end its loop.
        if (!violation.empty() && ++m_failures <= failuresShown) {
            ADD_FAILURE() << "case " << caseNumber << " (ELLITTICO_RANDOM_SEED=" << seed() << "), "
                          << shown(inputs) << ": " << violation;
        }
    }

    // How far the calculations got, so a change of the generator that stops reaching the
    // arithmetic shows.
    void TearDown() override {
        std::cout << "[ outcomes ] no row " << m_outcomes[0] << ", all ten texts " << m_outcomes[1]
                  << ", type mismatch " << m_outcomes[2] << ", division by zero " << m_outcomes[3]
                  << ", overflow " << m_outcomes[4] << '\n';
    }

    int m_failures = 0;
    std::array<std::size_t, 5> m_outcomes{}; // no row, then by CalculationFailure
};

TEST_P(RandomCalculation, KeepsItsInvariantsOnHostileTexts) {
    HostileTextGenerator generator(seedFor("texts", GetParam()), GetParam());
    const std::size_t cases = caseCount();
    for (std::size_t n = 0; n < cases && m_failures < failuresShown; ++n) {
        FilterInputs inputs;
        // The order of the three draws is part of what the seed reproduces; swapping them gives
        // other cases.
        inputs.cutoffText = generator.inputText();
        inputs.attenuationText = generator.attenuationText();
        inputs.impedanceText = generator.inputText();
        // One case in eight is calculated twice, which keeps the added time small.
        check(inputs, n, n % 8 == 0);
    }
}

TEST_P(RandomCalculation, KeepsItsInvariantsOnMegabyteTexts) {
    HostileTextGenerator generator(seedFor("huge", GetParam()), GetParam());
    for (std::size_t kind = 0; kind < HostileTextGenerator::hugeKinds; ++kind) {
        // One field is huge at a time and the others are ordinary, so the calculation gets as far
        // as that field. The three calls share the case number, which is the kind of text.
        check({generator.hugeText(kind), "35", "50"}, kind, false);
        check({"50", "35", generator.hugeText(kind)}, kind, false);
        check({"50", generator.hugeText(kind), "50"}, kind, false);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, RandomCalculation, testing::ValuesIn(separators),
                         separatorName);

class RandomNumberText : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { announceSeed(); }
};

// C's printf is the reference for the %.15G rule (the tests never set a locale, so it is "C").
TEST_P(RandomNumberText, FormatWritesWhatPrintfGWould) {
    const std::string& separator = GetParam();
    HostileTextGenerator generator(seedFor("format", separator), separator);
    int failures = 0;
    const std::size_t cases = caseCount();
    for (std::size_t n = 0; n < cases && failures < failuresShown; ++n) {
        // Every fourth value sits next to a power of ten, where rounding moves the exponent.
        double value = generator.anyFiniteDouble();
        // The random value has been drawn already even when it is replaced, so the stream does not
        // depend on this branch.
        if (n % 4 == 0) {
            // The exponent runs from -20 to 19 and moves on every fourth case: n = 80 gives 80 / 4
            // % 40 - 20 = 0, so the power is 1.
            const double power = std::pow(10.0, static_cast<int>(n / 4 % 40) - 20);
            // Takes the double just below the power or just above it in turn. Just below 1 lies
            // 0.9999999999999999, which 15 digits must write as 1.
            value = std::nextafter(power, n % 8 == 0 ? 0.0 : 2.0 * power);
            // Half of these values are moved down by about 5e-16 of themselves, near the midpoint
            // where 15 digits choose between 0.999999999999999 and 1.
            value = n % 16 < 8 ? value : value * (1.0 - 5e-16);
        }
        std::array<char, 64> reference{};
        std::snprintf(reference.data(), reference.size(), "%.15G", value);
        std::string expected = test_cases::localised(reference.data(), separator);
        // This holds for negative zero too: printf writes "-0" there, but the number text is
        // expected to be a plain "0".
        if (value == 0.0)
            expected = "0";
        const std::string written = calc::formatNumberText(value, separator);
        if (written != expected && ++failures <= failuresShown) {
            // The bit pattern names the double exactly, where a decimal print could hide which
            // neighbour failed.
            ADD_FAILURE() << "value " << compat::bit_cast<std::uint64_t>(value) << " (bits): wrote "
                          << written << ", printf " << expected;
        }
    }
}

TEST_P(RandomNumberText, ParseReadsTheShortestTextOfEveryDoubleExactly) {
    const std::string& separator = GetParam();
    HostileTextGenerator generator(seedFor("parse", separator), separator);
    int failures = 0;
    const std::size_t cases = caseCount();
    for (std::size_t n = 0; n < cases && failures < failuresShown; ++n) {
        const double value = generator.anyFiniteDouble();
        std::array<char, 64> buffer{};
        const auto format = n % 2 == 0 ? std::chars_format::scientific : std::chars_format::general;
        // Without a precision, to_chars writes the fewest digits that still identify the double,
        // so an exact reader must return the same bits.
        const auto [end, error] =
            compat::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
        ASSERT_EQ(error, std::errc{});
        std::string text = n % 3 == 0 ? " \t" : "";
        // The sign bit is asked rather than value < 0, because negative zero is written with a
        // minus and "+-0" would be no number.
        if (n % 5 == 0 && !std::signbit(value))
            text += '+';
        for (const char* c = buffer.data(); c != end; ++c) {
            // to_chars ignores locales and writes a point and a small e, so the separator and the
            // capital E are put in by hand.
            if (*c == '.')
                text += separator;
            else if (*c == 'e' && n % 7 == 0)
                text += 'E';
            else
                text += *c;
        }
        const calc::ParsedNumber parsed = calc::parseNumberText(text, separator);
        // Comparing bits tells negative zero from zero, which == would not.
        if ((!parsed.ok() || compat::bit_cast<std::uint64_t>(parsed.value) !=
                                 compat::bit_cast<std::uint64_t>(value)) &&
            ++failures <= failuresShown) {
            ADD_FAILURE() << shown(text) << " read as " << parsed.value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, RandomNumberText, testing::ValuesIn(separators),
                         separatorName);

} // namespace
