// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace test_cases {

// A number text written with a point, as it reads under a locale with the given separator.
inline std::string localised(std::string_view pointText, std::string_view separator) {
    std::string out;
    out.reserve(pointText.size());
    for (const char c : pointText) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

} // namespace test_cases
