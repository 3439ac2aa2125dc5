// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/design_table.h"

#include <algorithm>

namespace calc {

namespace {

// Columns as in DesignRow: dB; stopband, notch1, notch2; C1, C2, C3, C4, C5; L2, L4.
constexpr DesignTable table{{
    {35, 1.31, 1.35, 1.95, 156, 36.6, 237, 118, 111, 181, 118},
    {40, 1.41, 1.47, 2.18, 161, 28.2, 252, 84.3, 122, 190, 139},
    {45, 1.54, 1.6, 2.41, 164, 22.3, 264, 63.8, 133, 195, 154},
    {50, 1.69, 1.76, 2.68, 166, 18.7, 274, 45, 141, 198, 168},
    {55, 1.86, 1.94, 2.98, 170, 14, 280, 38.2, 150, 203, 175},
    // C4 30.5 tunes the L4-C4 trap to this row's notch at 2.13 x f; C5 155 follows the run of its
    // column.
    {60, 2.05, 2.13, 3.33, 174, 11.1, 286, 30.5, 155, 206, 183},
    {65, 2.26, 2.35, 3.71, 176, 8.8, 292, 24, 163, 208, 190},
    {70, 2.51, 2.62, 4.15, 177, 7, 294, 18.9, 166, 210, 195},
}};

constexpr bool keysAreTwoDigitsAscending() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].attenuationDb < 10 || table[i].attenuationDb > 99)
            return false;
        if (i > 0 && table[i - 1].attenuationDb >= table[i].attenuationDb)
            return false;
    }
    return true;
}
static_assert(keysAreTwoDigitsAscending());

} // namespace

std::string DesignRow::attenuationText() const {
    return {static_cast<char>('0' + attenuationDb / 10),
            static_cast<char>('0' + attenuationDb % 10)};
}

const DesignTable& designTable() {
    return table;
}

std::optional<DesignRow> findDesignRow(std::string_view attenuationText) {
    const auto match = std::find_if(table.begin(), table.end(), [&](const DesignRow& row) {
        return row.attenuationText() == attenuationText;
    });
    if (match == table.end())
        return std::nullopt;
    return *match;
}

} // namespace calc
