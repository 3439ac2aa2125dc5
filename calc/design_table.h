// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number engine of ellittico: the fixed design table of the filter family, the conversions
// between number texts and doubles, and the calculation that scales a design row into the ten
// output texts. Plain C++; it reads no locale and knows no window toolkit.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// One normalised filter of the family. Capacitances scale by 1000 / (Z * f) to pF, inductances by
// Z / (f * 1000) to uH, frequency ratios by f to MHz.
struct DesignRow {
    int attenuationDb;
    double stopbandFactor;
    double notch1Factor;
    double notch2Factor;
    double c1Factor;
    double c2Factor;
    double c3Factor;
    double c4Factor;
    double c5Factor;
    double l2Factor;
    double l4Factor;

    // The key the attenuation box is matched against: "35" ... "70".
    [[nodiscard]] std::string attenuationText() const;
};

using DesignTable = std::array<DesignRow, 8>;

// The eight rows, ascending by attenuation.
[[nodiscard]] const DesignTable& designTable();

// The row whose key text equals the given text code unit by code unit (no trimming, no parsing).
[[nodiscard]] std::optional<DesignRow> findDesignRow(std::string_view attenuationText);

} // namespace calc
