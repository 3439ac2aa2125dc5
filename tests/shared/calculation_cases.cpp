// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation_cases.h"

#include <utility>

namespace test_cases {

namespace {

using calc::CalculationFailure;

// A case that runs to its end, with its row found and no failure. The ten texts stand in write
// order: three frequencies, two capacitances, two inductances, then three more capacitances.
CalculationCase success(const char* name, const char* cutoff, const char* attenuation,
                        const char* impedance, std::vector<std::string> texts) {
    // The values fill the aggregate by position, so they must follow the field order of
    // CalculationCase. The four strings are kept as bare pointers and must outlive the cases, as
    // literals do; the texts are owned and moved in.
    return {name, cutoff, attenuation, impedance, true, CalculationFailure::None, std::move(texts)};
}

// A case whose row is found but whose arithmetic or input reading stops. The texts are those
// already written when it stops, so their number tells where that happens: none for the cutoff,
// three for the impedance or a scale.
CalculationCase failure(const char* name, const char* cutoff, const char* attenuation,
                        const char* impedance, CalculationFailure kind,
                        std::vector<std::string> texts) {
    return {name, cutoff, attenuation, impedance, true, kind, std::move(texts)};
}

// An attenuation that matches no row. This is an outcome of its own and not a failure, so the kind
// stays None and no text is expected.
CalculationCase noRow(const char* name, const char* cutoff, const char* attenuation,
                      const char* impedance) {
    return {name, cutoff, attenuation, impedance, false, CalculationFailure::None, {}};
}

} // namespace

// Every value to the character; the 60 dB row with C4 30.5 and C5 155.
std::span<const CalculationCase> completeCalculations() {
    // Defaults, traced: the frequencies are 50 times 1.31, 1.35 and 1.95. The capacitance scale is
    // 1000 / (50 * 50) = 0.4, so a factor of 156 gives 62.4. The inductance scale is 50 / (50 *
    // 1000) = 0.001, so 181 gives 0.181. Texts carry at most 15 significant digits, which
    // FifteenDigits and the two LastDigit cases depend on.
    static const std::vector<CalculationCase> cases{
        success(
            "Defaults", "50", "35", "50",
            {"65.5", "67.5", "97.5", "62.4", "14.64", "0.181", "0.118", "94.8", "47.2", "44.4"}),
        success(
            "SixtyDecibels", "50", "60", "50",
            {"102.5", "106.5", "166.5", "69.6", "4.44", "0.206", "0.183", "114.4", "12.2", "62"}),
        // With Defaults and SixtyDecibels, every row of the design table at 50 MHz and 50 ohm: a
        // wrong digit of any factor shows in its text.
        success(
            "FortyDecibels", "50", "40", "50",
            {"70.5", "73.5", "109", "64.4", "11.28", "0.19", "0.139", "100.8", "33.72", "48.8"}),
        success("FortyFiveDecibels", "50", "45", "50",
                {"77", "80", "120.5", "65.6", "8.92", "0.195", "0.154", "105.6", "25.52", "53.2"}),
        success("FiftyDecibels", "50", "50", "50",
                {"84.5", "88", "134", "66.4", "7.48", "0.198", "0.168", "109.6", "18", "56.4"}),
        success("FiftyFiveDecibels", "50", "55", "50",
                {"93", "97", "149", "68", "5.6", "0.203", "0.175", "112", "15.28", "60"}),
        success("SixtyFiveDecibels", "50", "65", "50",
                {"113", "117.5", "185.5", "70.4", "3.52", "0.208", "0.19", "116.8", "9.6", "65.2"}),
        success("SeventyDecibels", "50", "70", "50",
                {"125.5", "131", "207.5", "70.8", "2.8", "0.21", "0.195", "117.6", "7.56", "66.4"}),
        success("FifteenDigits", "145", "50", "50",
                {"245.05", "255.2", "388.6", "22.8965517241379", "2.57931034482759",
                 "0.0682758620689655", "0.0579310344827586", "37.7931034482759", "6.20689655172414",
                 "19.448275862069"}),
        // The last digit of C3 and of L4 follows the order of the products and quotients in the two
        // scales: 1000 / 52 / 50 would end C3 in 1, 50 / 7.05 / 1000 would end L4 in 4.
        success("CapacitanceScaleLastDigit", "50", "35", "52",
                {"65.5", "67.5", "97.5", "60", "14.0769230769231", "0.18824", "0.12272",
                 "91.1538461538462", "45.3846153846154", "42.6923076923077"}),
        success("InductanceScaleLastDigit", "7.05", "35", "50",
                {"9.2355", "9.5175", "13.7475", "442.553191489362", "103.829787234043",
                 "1.28368794326241", "0.836879432624113", "672.340425531915", "334.751773049645",
                 "314.893617021277"}),
        success("DecimalCutoff", "7.1", "40", "75",
                {"10.011", "10.437", "15.478", "302.347417840376", "52.9577464788732",
                 "2.00704225352113", "1.46830985915493", "473.239436619718", "158.30985915493",
                 "229.107981220657"}),
        success(
            "WholeNumbers", "1000", "35", "50",
            {"1310", "1350", "1950", "3.12", "0.732", "0.00905", "0.0059", "4.74", "2.36", "2.22"}),
        success("NegativeCutoff", "-50", "35", "50",
                {"-65.5", "-67.5", "-97.5", "-62.4", "-14.64", "-0.181", "-0.118", "-94.8", "-47.2",
                 "-44.4"}),
        success("NegativeImpedance", "50", "35", "-50",
                {"65.5", "67.5", "97.5", "-62.4", "-14.64", "-0.181", "-0.118", "-94.8", "-47.2",
                 "-44.4"}),
        success(
            "BlanksAroundInputs", " \t50 ", "35", "50\t",
            {"65.5", "67.5", "97.5", "62.4", "14.64", "0.181", "0.118", "94.8", "47.2", "44.4"}),
        // An inductance scale below the smallest double rounds to zero: no failure.
        success("InductanceUnderflow", "1e300", "35", "1e-300",
                {"1.31E+300", "1.35E+300", "1.95E+300", "156000", "36600", "0", "0", "237000",
                 "118000", "111000"}),
    };
    // The span points into the static vector, which is built on the first call and lives until the
    // program ends, so callers may keep it.
    return cases;
}

// The cases pin the order of the steps. The row is looked up first, by the exact text: "35 " and
// "035" find none, and the unreadable "x" and "y" beside "35 " raise no failure. The cutoff is
// read next, then the three frequencies are written, and the impedance is read after them, so a
// bad impedance still leaves three texts.
std::span<const CalculationCase> stoppedCalculations() {
    // Limits, traced against the largest double, about 1.797E+308. At a cutoff of 1e308, factors
    // 1.31 and 1.35 fit and 1.95 does not, which leaves two texts. 1e-200 * 1e-200 rounds to zero,
    // hence a division by zero, while 1e-160 * 1e-160 is still above zero and 1000 divided by it
    // overflows. In ComponentOverflowsAtC3 the scale is 1e306: 156 times it fits, but 237 times
    // it, for C3, does not, so seven texts come first.
    static const std::vector<CalculationCase> cases{
        noRow("TrailingBlank", "x", "35 ", "y"),
        noRow("LeadingZero", "", "035", ""),
        noRow("EmptyAttenuation", "50", "", "50"),
        noRow("UnknownAttenuation", "50", "42", "50"),
        // Qt's default inline completion would make it "40".
        noRow("PrefixOfAKey", "50", "4", "50"),
        failure("EmptyCutoff", "", "35", "50", CalculationFailure::TypeMismatch, {}),
        failure("TextCutoff", "abc", "35", "50", CalculationFailure::TypeMismatch, {}),
        failure("EmptyImpedance", "50", "35", "", CalculationFailure::TypeMismatch,
                {"65.5", "67.5", "97.5"}),
        failure("TextImpedance", "50", "35", "ohm", CalculationFailure::TypeMismatch,
                {"65.5", "67.5", "97.5"}),
        failure("ZeroCutoff", "0", "35", "50", CalculationFailure::DivisionByZero, {"0", "0", "0"}),
        failure("NegativeZeroCutoff", "-0", "35", "50", CalculationFailure::DivisionByZero,
                {"0", "0", "0"}),
        failure("ZeroImpedance", "50", "35", "0", CalculationFailure::DivisionByZero,
                {"65.5", "67.5", "97.5"}),
        failure("ImpedanceTimesCutoffUnderflows", "1e-200", "35", "1e-200",
                CalculationFailure::DivisionByZero, {"1.31E-200", "1.35E-200", "1.95E-200"}),
        failure("CutoffBeyondRange", "1e400", "35", "50", CalculationFailure::Overflow, {}),
        failure("ImpedanceBeyondRange", "50", "35", "-1e400", CalculationFailure::Overflow,
                {"65.5", "67.5", "97.5"}),
        failure("FirstFrequencyOverflows", "1e308", "70", "50", CalculationFailure::Overflow, {}),
        failure("ThirdFrequencyOverflows", "1e308", "35", "50", CalculationFailure::Overflow,
                {"1.31E+308", "1.35E+308"}),
        failure("NegativeFrequencyOverflows", "-1e308", "35", "50", CalculationFailure::Overflow,
                {"-1.31E+308", "-1.35E+308"}),
        failure("ImpedanceTimesCutoffOverflows", "1e200", "35", "1e200",
                CalculationFailure::Overflow, {"1.31E+200", "1.35E+200", "1.95E+200"}),
        failure("CapacitanceScaleOverflows", "1e-160", "35", "1e-160", CalculationFailure::Overflow,
                {"1.31E-160", "1.35E-160", "1.95E-160"}),
        failure("CutoffTimes1000Overflows", "1e306", "35", "1e-306", CalculationFailure::Overflow,
                {"1.31E+306", "1.35E+306", "1.95E+306"}),
        failure("InductanceScaleOverflows", "1e-300", "35", "1e300", CalculationFailure::Overflow,
                {"1.31E-300", "1.35E-300", "1.95E-300"}),
        failure(
            "ComponentOverflowsAtC3", "0.001", "35", "1e-300", CalculationFailure::Overflow,
            {"0.00131", "0.00135", "0.00195", "1.56E+308", "3.66E+307", "1.81E-298", "1.18E-298"}),
    };
    // As above, the span stays valid because the vector is static.
    return cases;
}

} // namespace test_cases
