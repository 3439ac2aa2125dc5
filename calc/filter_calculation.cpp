// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/filter_calculation.h"

#include "calc/design_table.h"
#include "calc/number_text.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace calc {

namespace {

// Turns the three input texts into up to ten output texts by finding a design row and multiplying
// its factors by three scales. Two tables pair each output with its scale and its row factor, and
// one loop serves both. The frequencies need only the cut-off, so they are written before the
// impedance is even parsed. The first failure ends the calculation and keeps the texts already
// written.
enum class Scale { Cutoff, Capacitance, Inductance };

struct ScaledOutput {
    FilterOutput output;
    Scale scale;
    double DesignRow::*factor;
};

// In the order they are computed, which is the write order.
constexpr std::array<ScaledOutput, 3> frequencyOutputs{{
    {FilterOutput::Stopband, Scale::Cutoff, &DesignRow::stopbandFactor},
    {FilterOutput::Notch1, Scale::Cutoff, &DesignRow::notch1Factor},
    {FilterOutput::Notch2, Scale::Cutoff, &DesignRow::notch2Factor},
}};

// L2 and L4 stand between C2 and C3 as in FilterOutput, not as in DesignRow, where the inductances
// come last.
constexpr std::array<ScaledOutput, 7> componentOutputs{{
    {FilterOutput::C1, Scale::Capacitance, &DesignRow::c1Factor},
    {FilterOutput::C2, Scale::Capacitance, &DesignRow::c2Factor},
    {FilterOutput::L2, Scale::Inductance, &DesignRow::l2Factor},
    {FilterOutput::L4, Scale::Inductance, &DesignRow::l4Factor},
    {FilterOutput::C3, Scale::Capacitance, &DesignRow::c3Factor},
    {FilterOutput::C4, Scale::Capacitance, &DesignRow::c4Factor},
    {FilterOutput::C5, Scale::Capacitance, &DesignRow::c5Factor},
}};

// Computed in write order: each output's enumerator is its place in the sequence.
constexpr bool outputsFollowWriteOrder() {
    // The count runs on through both tables, 0 to 2 and then 3 to 9; the final comparison with ten
    // catches an output missing from the end.
    std::size_t next = 0;
    for (const ScaledOutput& output : frequencyOutputs)
        if (static_cast<std::size_t>(output.output) != next++)
            return false;
    for (const ScaledOutput& output : componentOutputs)
        if (static_cast<std::size_t>(output.output) != next++)
            return false;
    return next == filterOutputCount;
}
static_assert(outputsFollowWriteOrder());

struct Scales {
    double cutoff = 0.0;
    double capacitance = 0.0;
    double inductance = 0.0;

    [[nodiscard]] double of(Scale scale) const {
        switch (scale) {
        case Scale::Cutoff:
            return cutoff;
        case Scale::Capacitance:
            return capacitance;
        case Scale::Inductance:
            return inductance;
        }
        return 0.0;
    }
};

// The operands are always finite, so an infinite result means the exact one left the double range.
bool leftRange(double value) {
    return std::isinf(value);
}

// Writes the outputs in order; stops with Overflow at the first product out of range.
bool writeOutputs(FilterResult& result, std::span<const ScaledOutput> outputs, const DesignRow& row,
                  const Scales& scales, std::string_view separator) {
    for (const ScaledOutput& output : outputs) {
        // With a cut-off of 10 and the 50 dB row, the stopband is 10 * 1.69 = 16.9.
        const double value = scales.of(output.scale) * (row.*output.factor);
        if (leftRange(value)) {
            result.failure = CalculationFailure::Overflow;
            return false;
        }
        // Stored only after the range check, so the failing output and those after it stay empty.
        result.texts[output.output] = formatNumberText(value, separator);
    }
    return true;
}

// Each scale in exactly the written form: a rearranged one can change the last bit of a result.
CalculationFailure computeComponentScales(double cutoff, double impedance, Scales& scales) {
    const double impedanceTimesCutoff = impedance * cutoff;
    if (leftRange(impedanceTimesCutoff))
        return CalculationFailure::Overflow;
    // Tested before dividing, since 1000 / 0 would give infinity and be reported as Overflow. A
    // product of two tiny non-zero inputs that underflows to zero ends here too.
    if (impedanceTimesCutoff == 0.0)
        return CalculationFailure::DivisionByZero;
    // For 50 ohm and 10 MHz this is 1000 / 500 = 2, so C1 of the 50 dB row becomes 332 pF.
    scales.capacitance = 1000.0 / impedanceTimesCutoff;
    if (leftRange(scales.capacitance))
        return CalculationFailure::Overflow;

    const double cutoffTimes1000 = cutoff * 1000.0;
    if (leftRange(cutoffTimes1000))
        return CalculationFailure::Overflow;
    if (cutoffTimes1000 == 0.0)
        return CalculationFailure::DivisionByZero;
    scales.inductance = impedance / cutoffTimes1000;
    if (leftRange(scales.inductance))
        return CalculationFailure::Overflow;
    return CalculationFailure::None;
}

} // namespace

FilterResult calculateFilter(const FilterInputs& inputs, std::string_view decimalSeparator) {
    FilterResult result;
    const std::optional<DesignRow> row = findDesignRow(inputs.attenuationText);
    // An unknown attenuation is no failure: rowFound stays false, failure stays None, and the
    // other two inputs go unparsed.
    if (!row)
        return result;
    result.rowFound = true;

    const ParsedNumber cutoff = parseNumberText(inputs.cutoffText, decimalSeparator);
    if (!cutoff.ok()) {
        result.failure = cutoff.failure;
        return result;
    }
    Scales scales;
    // The other two scales are still zero here, which is harmless because frequencyOutputs uses
    // Scale::Cutoff alone.
    scales.cutoff = cutoff.value;
    if (!writeOutputs(result, frequencyOutputs, *row, scales, decimalSeparator))
        return result;

    const ParsedNumber impedance = parseNumberText(inputs.impedanceText, decimalSeparator);
    if (!impedance.ok()) {
        result.failure = impedance.failure;
        return result;
    }
    result.failure = computeComponentScales(cutoff.value, impedance.value, scales);
    if (result.failure != CalculationFailure::None)
        return result;
    // The returned flag can be dropped: an overflow is already recorded in the result, and no step
    // follows.
    writeOutputs(result, componentOutputs, *row, scales, decimalSeparator);
    return result;
}

} // namespace calc
