#pragma once

// The calculation behind "Calcola": three input texts in, up to ten output texts out, in the order
// the window writes them. Failures come back as values together with the texts computed before
// them.

#include "calc/calculation_failure.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

struct FilterInputs {
    std::string cutoffText;      // MHz
    std::string attenuationText; // dB, matched as text against the design table's keys
    std::string impedanceText;   // ohm
};

// The ten outputs. The enumerators stand in the order the outputs are computed and written, and
// each indexes its text in FilterResult::textsInWriteOrder.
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

inline constexpr std::size_t filterOutputCount = 10;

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

    using Text = std::optional<std::string> FilterResult::*;
    static const std::array<Text, filterOutputCount> textsInWriteOrder;

    [[nodiscard]] const std::optional<std::string>& text(FilterOutput output) const {
        return this->*textsInWriteOrder[static_cast<std::size_t>(output)];
    }
    [[nodiscard]] std::optional<std::string>& text(FilterOutput output) {
        return this->*textsInWriteOrder[static_cast<std::size_t>(output)];
    }

    // Calls visit(FilterOutput, const std::string&) for each present text, in write order.
    template <typename Visitor> void forEachPresentText(Visitor&& visit) const {
        for (std::size_t i = 0; i < filterOutputCount; ++i) {
            if (const std::optional<std::string>& value = this->*textsInWriteOrder[i])
                visit(static_cast<FilterOutput>(i), *value);
        }
    }
};

inline constexpr std::array<FilterResult::Text, filterOutputCount> FilterResult::textsInWriteOrder{
    &FilterResult::stopbandText, &FilterResult::notch1Text, &FilterResult::notch2Text,
    &FilterResult::c1Text,       &FilterResult::c2Text,     &FilterResult::l2Text,
    &FilterResult::l4Text,       &FilterResult::c3Text,     &FilterResult::c4Text,
    &FilterResult::c5Text,
};

[[nodiscard]] FilterResult calculateFilter(const FilterInputs& inputs,
                                           std::string_view decimalSeparator);

} // namespace calc
