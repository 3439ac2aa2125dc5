// SPDX-License-Identifier: GPL-3.0-or-later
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

// The ten outputs. The enumerators stand in the order the outputs are computed and written.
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

inline constexpr std::size_t filterOutputCount = static_cast<std::size_t>(FilterOutput::C5) + 1;

// Every output, in write order.
inline constexpr std::array<FilterOutput, filterOutputCount> filterOutputs = [] {
    std::array<FilterOutput, filterOutputCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<FilterOutput>(i);
    return all;
}();

// One value for each output, indexed by the output.
template <typename Value> struct PerOutput {
    std::array<Value, filterOutputCount> values{};

    [[nodiscard]] constexpr Value& operator[](FilterOutput output) {
        return values[static_cast<std::size_t>(output)];
    }
    [[nodiscard]] constexpr const Value& operator[](FilterOutput output) const {
        return values[static_cast<std::size_t>(output)];
    }
};

struct FilterResult {
    bool rowFound = false;
    CalculationFailure failure = CalculationFailure::None;
    // The present texts always form a leading run of the write order.
    PerOutput<std::optional<std::string>> texts;
};

[[nodiscard]] FilterResult calculateFilter(const FilterInputs& inputs,
                                           std::string_view decimalSeparator);

} // namespace calc
