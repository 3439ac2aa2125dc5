// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two start-up benchmarks share: how many runs to take and the middle of their figures.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace figures {

// The count from the command line, or none (with the reason printed) when it is no whole number
// from 1 to 10000: no runs would leave the medians nothing to take the middle of.
[[nodiscard]] inline std::optional<int> parseRunCount(const char* text, const char* name) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 1 || parsed > 10000) {
        std::fprintf(stderr, "%s must be a whole number from 1 to 10000\n", name);
        return std::nullopt;
    }
    return static_cast<int>(parsed);
}

template <typename T> [[nodiscard]] T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace figures
