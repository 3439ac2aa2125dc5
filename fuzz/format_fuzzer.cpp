// SPDX-License-Identifier: GPL-3.0-or-later
// formatNumberText on arbitrary doubles, each eight bytes of the input, against C's printf; and
// what it writes reads back as the same text.

#include "disagreement.h"
#include "reference_number_text.h"
#include "separators.h"

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using calc::CalculationFailure;

std::string where(double value, std::string_view separator) {
    return fuzz::shown(value) + " with separator " + fuzz::shown(separator);
}

void check(double value, std::string_view separator) {
    const std::string written = calc::formatNumberText(value, separator);
    const std::string expected = fuzz::referenceWrite(value, separator);
    if (written != expected)
        fuzz::disagree(where(value, separator) + ": wrote " + fuzz::shown(written) + ", printf " +
                       fuzz::shown(expected));

    const calc::ParsedNumber parsed = calc::parseNumberText(written, separator);
    if (!parsed.ok()) {
        // The top of the range, where 15 digits round up to a text beyond it; strtod says so too.
        const bool topOfRange = parsed.failure == CalculationFailure::Overflow &&
                                (written == fuzz::referenceWrite(DBL_MAX, separator) ||
                                 written == fuzz::referenceWrite(-DBL_MAX, separator));
        if (!topOfRange)
            fuzz::disagree(where(value, separator) + ": " + fuzz::shown(written) +
                           " does not read back");
        if (!fuzz::referenceRead(written, separator).outOfRange)
            fuzz::disagree(where(value, separator) + ": " + fuzz::shown(written) +
                           " is Overflow, strtod reads it");
        return;
    }
    const fuzz::ReferenceNumber reference = fuzz::referenceRead(written, separator);
    if (std::bit_cast<std::uint64_t>(parsed.value) != std::bit_cast<std::uint64_t>(reference.value))
        fuzz::disagree(where(value, separator) + ": " + fuzz::shown(written) + " reads as " +
                       fuzz::shown(parsed.value) + ", strtod " + fuzz::shown(reference.value));
    const std::string again = calc::formatNumberText(parsed.value, separator);
    if (again != written)
        fuzz::disagree(where(value, separator) + ": " + fuzz::shown(written) + " reads as " +
                       fuzz::shown(parsed.value) + ", written again " + fuzz::shown(again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each eight bytes are one double's bits, a short last piece padded with zero bytes.
    for (std::size_t at = 0; at < size; at += sizeof(double)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data + at, std::min(sizeof bits, size - at));
        const double value = std::bit_cast<double>(bits);
        if (!std::isfinite(value))
            continue; // the calculation never writes an infinity or a NaN
        for (const std::string_view separator : fuzz::separators)
            check(value, separator);
    }
    return 0;
}
