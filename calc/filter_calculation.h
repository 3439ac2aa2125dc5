#pragma once

// The calculation behind "Calcola": three input texts in, up to ten output texts out, in the order
// the window writes them. Failures come back as values together with the texts computed before them.

#include "calc/calculation_failure.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

struct FilterInputs {
    std::string cutoffText;      // MHz
    std::string attenuationText; // dB, matched as text against the design table's keys
    std::string impedanceText;   // ohm
};

// The ten outputs, in the order they are computed and written.
enum class FilterOutput {
    Stopband, // MHz
    Notch1,   // MHz
    Notch2,   // MHz
    C1,       // pF
    C2,       // pF
    L2,       // uH
    L4,       // uH
    C3,       // pF
    C4,       // pF
    C5,       // pF
};

inline constexpr std::array<FilterOutput, 10> filterOutputsInWriteOrder{
    FilterOutput::Stopband, FilterOutput::Notch1, FilterOutput::Notch2, FilterOutput::C1,
    FilterOutput::C2,       FilterOutput::L2,     FilterOutput::L4,     FilterOutput::C3,
    FilterOutput::C4,       FilterOutput::C5,
};

struct FilterResult {
    bool rowFound = false;
    CalculationFailure failure = CalculationFailure::None;

    // Present texts always form a leading run of the write order.
    std::optional<std::string> stopbandText;
    std::optional<std::string> notch1Text;
    std::optional<std::string> notch2Text;
    std::optional<std::string> c1Text;
    std::optional<std::string> c2Text;
    std::optional<std::string> l2Text;
    std::optional<std::string> l4Text;
    std::optional<std::string> c3Text;
    std::optional<std::string> c4Text;
    std::optional<std::string> c5Text;

    [[nodiscard]] const std::optional<std::string>& text(FilterOutput output) const;
    [[nodiscard]] std::optional<std::string>& text(FilterOutput output);

    // Calls visit(FilterOutput, const std::string&) for each present text, in write order.
    template <typename Visitor> void forEachPresentText(Visitor&& visit) const {
        for (const FilterOutput output : filterOutputsInWriteOrder) {
            if (const auto& value = text(output))
                visit(output, *value);
        }
    }
};

[[nodiscard]] FilterResult calculateFilter(const FilterInputs& inputs,
                                           std::string_view decimalSeparator);

} // namespace calc
