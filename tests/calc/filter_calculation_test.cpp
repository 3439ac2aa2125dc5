// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation_cases.h"
#include "localised_text.h"

#include "calc/filter_calculation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace test_cases {

// gtest finds it beside the type.
void PrintTo(const CalculationCase& calculationCase, std::ostream* out) {
    *out << calculationCase.name;
}

} // namespace test_cases

namespace {

using calc::CalculationFailure;
using calc::FilterOutput;
using calc::FilterResult;

// The name goes into test names, where the separator's own characters are not allowed; the text is
// what the calculation receives.
struct Separator {
    const char* name;
    std::string text;
};

const std::array<Separator, 3> separators{{
    {"point", "."},
    {"comma", ","},
    {"arabic", "\xD9\xAB"}, // U+066B, two bytes: the separator need not be one byte
}};

void PrintTo(const Separator& separator, std::ostream* out) {
    *out << separator.name;
}

// Cases are written with a point; under another locale every point is that locale's separator.
using test_cases::localised;

using test_cases::CalculationCase;

// A list shorter than the outputs is meaningful: whatever lies beyond its end must be absent. A
// case that stops after three texts therefore lists three, and the other seven are checked to be
// empty.
void expectTexts(const FilterResult& result, const std::vector<std::string>& expected,
                 const std::string& separator) {
    for (const FilterOutput output : calc::filterOutputs) {
        const std::optional<std::string>& text = result.texts[output];
        // The enumerator's number serves as the position in the expected list, so cases must list
        // their texts in that order.
        const auto i = static_cast<std::size_t>(output);
        if (i < expected.size()) {
            // Comparing the optional itself makes an absent text an ordinary failure instead of a
            // dereference of nothing.
            EXPECT_EQ(text, localised(expected[i], separator)) << "output " << i;
        } else {
            // The message is evaluated only when the check fails, which is when the text exists,
            // so the dereference is valid.
            EXPECT_FALSE(text.has_value()) << "output " << i << " holds " << *text;
        }
    }
}

class CalculateFilter : public testing::TestWithParam<std::tuple<CalculationCase, Separator>> {};

TEST_P(CalculateFilter, GivesTheTextsOfThisCase) {
    const auto& [expected, separator] = GetParam();
    // All three inputs are localised, the attenuation included, and the expected texts go through
    // the same replacement in expectTexts. One written case thus serves every separator.
    const calc::FilterInputs inputs{localised(expected.cutoff, separator.text),
                                    localised(expected.attenuation, separator.text),
                                    localised(expected.impedance, separator.text)};
    const FilterResult result = calc::calculateFilter(inputs, separator.text);
    // These checks do not stop the test, so a wrong failure is reported together with the texts
    // that came with it.
    EXPECT_EQ(result.rowFound, expected.rowFound);
    EXPECT_EQ(result.failure, expected.failure);
    expectTexts(result, expected.texts, separator.text);
}

// Joins the two names, as in "..._comma". Case names must be unique within their list and use only
// letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<std::tuple<CalculationCase, Separator>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Combine pairs each case with each of the three separators. Complete and stopped calculations run
// the same test but are named apart.
INSTANTIATE_TEST_SUITE_P(EdgeCases, CalculateFilter,
                         testing::Combine(testing::ValuesIn(test_cases::completeCalculations()),
                                          testing::ValuesIn(separators)),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Failures, CalculateFilter,
                         testing::Combine(testing::ValuesIn(test_cases::stoppedCalculations()),
                                          testing::ValuesIn(separators)),
                         caseName);

// The table cases address outputs by position. Here each enumerator is tied to a literal value,
// and all ten values differ, so two swapped names would show.
TEST(CalculateFilter, NamesEachOutputByItsEnumerator) {
    const FilterResult result = calc::calculateFilter({"50", "35", "50"}, ".");
    EXPECT_EQ(result.texts[FilterOutput::Stopband], "65.5");
    EXPECT_EQ(result.texts[FilterOutput::Notch1], "67.5");
    EXPECT_EQ(result.texts[FilterOutput::Notch2], "97.5");
    EXPECT_EQ(result.texts[FilterOutput::C1], "62.4");
    EXPECT_EQ(result.texts[FilterOutput::C2], "14.64");
    EXPECT_EQ(result.texts[FilterOutput::L2], "0.181");
    EXPECT_EQ(result.texts[FilterOutput::L4], "0.118");
    EXPECT_EQ(result.texts[FilterOutput::C3], "94.8");
    EXPECT_EQ(result.texts[FilterOutput::C4], "47.2");
    EXPECT_EQ(result.texts[FilterOutput::C5], "44.4");
}

TEST(CalculateFilter, AnotherLocalesSeparatorIsATypeMismatch) {
    // Under a comma the point is neither a decimal sign nor skipped as a grouping mark, so the
    // cut-off cannot be read.
    EXPECT_EQ(calc::calculateFilter({"7.1", "40", "75"}, ",").failure,
              CalculationFailure::TypeMismatch);
    const FilterResult result = calc::calculateFilter({"7,1", "40", "75,5"}, ",");
    EXPECT_EQ(result.failure, CalculationFailure::None);
    // The cut-off reads well here and the impedance does not. The frequencies are therefore
    // already written, with a comma, while the first capacitor is missing.
    const FilterResult pointImpedance = calc::calculateFilter({"7,1", "40", "75.5"}, ",");
    EXPECT_EQ(pointImpedance.failure, CalculationFailure::TypeMismatch);
    EXPECT_EQ(pointImpedance.texts[FilterOutput::Notch2], "15,478");
    EXPECT_FALSE(pointImpedance.texts[FilterOutput::C1].has_value());
}

} // namespace
