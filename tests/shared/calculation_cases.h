// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculation's cases, read both by the calculation's tests and by the main window's: inputs
// and expected texts written with a point; under another separator every point becomes it.

#include "calc/calculation_failure.h"

#include <span>
#include <string>
#include <vector>

namespace test_cases {

struct CalculationCase {
    const char* name;
    const char* cutoff;
    const char* attenuation;
    const char* impedance;
    bool rowFound;
    calc::CalculationFailure failure;
    std::vector<std::string> texts; // the leading run present, in write order
};

// Every present text is computed: all ten of them.
[[nodiscard]] std::span<const CalculationCase> completeCalculations();
// The calculation stops early, or finds no design row.
[[nodiscard]] std::span<const CalculationCase> stoppedCalculations();

} // namespace test_cases
