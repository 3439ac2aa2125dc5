// SPDX-License-Identifier: GPL-3.0-or-later
// calculateFilter on three texts from the input (cut-off, attenuation, impedance, one a line, the
// impedance taking the rest), against a recomputation that reads the numbers with C's strtod and
// writes them with C's printf.

#include "disagreement.h"
#include "reference_number_text.h"
#include "separators.h"

#include "calc/design_table.h"
#include "calc/filter_calculation.h"
#include "calc/number_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace {

using calc::CalculationFailure;
using calc::DesignRow;
using calc::FilterResult;

// Works out the filter a second time, independently, and stops at the first difference from
// calculateFilter. Each input is cut into three texts, and check() runs them with every listed
// separator. recompute() looks up the design row, reads the numbers and multiplies in a fixed
// order, since that order decides which failure is met first and which outputs exist by then.
// check() then compares the row flag, the failure and each output text.
const char* failureName(CalculationFailure failure) {
    switch (failure) {
    case CalculationFailure::None:
        return "None";
    case CalculationFailure::TypeMismatch:
        return "TypeMismatch";
    case CalculationFailure::DivisionByZero:
        return "DivisionByZero";
    case CalculationFailure::Overflow:
        return "Overflow";
    }
    return "?";
}

// An output stays empty if the calculation stopped before reaching it, so a failure can stand
// beside values already made.
struct Expected {
    bool rowFound = false;
    CalculationFailure failure = CalculationFailure::None;
    std::array<std::optional<double>, calc::filterOutputCount> values{};
};

// The text has to equal the row's number character for character; a leading space, for instance,
// finds no row.
std::optional<DesignRow> rowFor(std::string_view attenuationText) {
    for (const DesignRow& row : calc::designTable()) {
        if (std::to_string(row.attenuationDb) == attenuationText)
            return row;
    }
    return std::nullopt;
}

// The operands are finite, so an infinity is a result beyond the range.
bool beyond(double value) {
    return std::isinf(value);
}

// Appends the values in write order; false, with Overflow, at the first beyond the range.
bool append(Expected& expected, std::size_t& next, double scale,
            std::initializer_list<double> factors) {
    for (const double factor : factors) {
        const double value = scale * factor;
        if (beyond(value)) {
            expected.failure = CalculationFailure::Overflow;
            return false;
        }
        // Values made before an overflow stay in place, and next carries on across calls, so the
        // order of the calls sets the output numbers.
        expected.values[next++] = value;
    }
    return true;
}

std::optional<CalculationFailure> readFailure(const fuzz::ReferenceNumber& number) {
    // Grammar goes before range: a text that breaks the grammar is a TypeMismatch however large
    // its number.
    if (number.broken != fuzz::GrammarRule::None)
        return CalculationFailure::TypeMismatch;
    if (number.outOfRange)
        return CalculationFailure::Overflow;
    return std::nullopt;
}

// Every return hands back what has been worked out so far, because check() compares partial
// results too.
Expected recompute(const calc::FilterInputs& inputs, std::string_view separator) {
    Expected expected;
    // Without a row neither number is read, so even a malformed cut-off leaves the failure at
    // None.
    const std::optional<DesignRow> row = rowFor(inputs.attenuationText);
    if (!row)
        return expected;
    expected.rowFound = true;

    const fuzz::ReferenceNumber cutoff = fuzz::referenceRead(inputs.cutoffText, separator);
    if (const std::optional<CalculationFailure> failure = readFailure(cutoff)) {
        expected.failure = *failure;
        return expected;
    }
    const double f = cutoff.value;
    // These three outputs need the cut-off alone and are made before the impedance is read, so a
    // bad impedance text still leaves them present.
    std::size_t next = 0;
    if (!append(expected, next, f, {row->stopbandFactor, row->notch1Factor, row->notch2Factor}))
        return expected;

    const fuzz::ReferenceNumber impedance = fuzz::referenceRead(inputs.impedanceText, separator);
    if (const std::optional<CalculationFailure> failure = readFailure(impedance)) {
        expected.failure = *failure;
        return expected;
    }
    const double z = impedance.value;

    // The capacitance scale first, then the inductance scale, each product checked as it is made.
    const double zTimesF = z * f;
    // The product can be zero without a zero operand: 1e-200 times 1e-200 underflows and counts as
    // DivisionByZero.
    if (beyond(zTimesF) || zTimesF == 0.0) {
        expected.failure =
            zTimesF == 0.0 ? CalculationFailure::DivisionByZero : CalculationFailure::Overflow;
        return expected;
    }
    const double capacitanceScale = 1000.0 / (z * f);
    // A tiny product that is not zero can still overflow the quotient: 1000 / 1e-310 is beyond the
    // range of a double.
    if (beyond(capacitanceScale)) {
        expected.failure = CalculationFailure::Overflow;
        return expected;
    }
    const double fTimes1000 = f * 1000.0;
    // This can overflow where z * f did not: a cut-off of 1e306 times 1000 is too large, while an
    // impedance of 0.001 keeps z * f at 1e303.
    if (beyond(fTimes1000) || fTimes1000 == 0.0) {
        expected.failure =
            fTimes1000 == 0.0 ? CalculationFailure::DivisionByZero : CalculationFailure::Overflow;
        return expected;
    }
    const double inductanceScale = z / (f * 1000.0);
    // A large impedance over a small cut-off ends here: 1e200 / (1e-200 * 1000) would be 1e397.
    if (beyond(inductanceScale)) {
        expected.failure = CalculationFailure::Overflow;
        return expected;
    }

    // C1, C2, L2, L4, C3, C4, C5.
    if (append(expected, next, capacitanceScale, {row->c1Factor, row->c2Factor}) &&
        append(expected, next, inductanceScale, {row->l2Factor, row->l4Factor}))
        append(expected, next, capacitanceScale, {row->c3Factor, row->c4Factor, row->c5Factor});
    return expected;
}

std::string where(const calc::FilterInputs& inputs, std::string_view separator) {
    return "cut-off " + fuzz::shown(inputs.cutoffText) + ", attenuation " +
           fuzz::shown(inputs.attenuationText) + ", impedance " +
           fuzz::shown(inputs.impedanceText) + ", separator " + fuzz::shown(separator);
}

// The flag and the failure are compared before the outputs, so a finding names the earliest cause
// rather than a missing value that follows from it.
void check(const calc::FilterInputs& inputs, std::string_view separator) {
    const FilterResult result = calc::calculateFilter(inputs, separator);

    const Expected expected = recompute(inputs, separator);
    if (result.rowFound != expected.rowFound)
        fuzz::disagree(where(inputs, separator) + ": rowFound " +
                       (result.rowFound ? "true" : "false"));
    if (result.failure != expected.failure)
        fuzz::disagree(where(inputs, separator) + ": " + failureName(result.failure) +
                       ", the recomputation " + failureName(expected.failure));
    for (std::size_t i = 0; i < calc::filterOutputCount; ++i) {
        const std::optional<std::string>& text = result.texts.values[i];
        const std::optional<double>& value = expected.values[i];
        const std::string output = "output " + std::to_string(i);
        // Presence is settled first; past this test both sides have the output or neither has,
        // which makes reading *value below valid.
        if (text.has_value() != value.has_value())
            fuzz::disagree(where(inputs, separator) + ": " + output +
                           (text ? " present, the recomputation has none"
                                 : " missing, the recomputation has one"));
        if (!text)
            continue;
        // The expected value is written twice. A mismatch with the program's own formatter points
        // to the arithmetic, one with printf alone to the formatting.
        const std::string written = calc::formatNumberText(*value, separator);
        const std::string printed = fuzz::referenceWrite(*value, separator);
        if (*text != written || *text != printed)
            fuzz::disagree(where(inputs, separator) + ": " + output + " " + fuzz::shown(*text) +
                           ", the recomputation " + fuzz::shown(*value) + " written " +
                           fuzz::shown(written) + ", printed " + fuzz::shown(printed));
    }
}

} // namespace

// Any bytes are accepted: "8\n40\n50\nx" gives "8", "40" and "50\nx", and an input with fewer
// lines leaves the remaining texts empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The last text never looks for a newline, so later newlines reach the impedance reader as
        // part of its text.
        const std::size_t newline = i + 1 < texts.size() ? rest.find('\n') : std::string_view::npos;
        texts[i] = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
    }
    const calc::FilterInputs inputs{texts[0], texts[1], texts[2]};
    for (const std::string_view separator : fuzz::separators)
        check(inputs, separator);
    return 0;
}
