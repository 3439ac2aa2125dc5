// SPDX-License-Identifier: GPL-3.0-or-later
// parseNumberText on arbitrary bytes under each separator, against the grammar read
// independently and C's strtod.

#include "disagreement.h"
#include "reference_number_text.h"
#include "separators.h"

#include "calc/number_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using calc::CalculationFailure;

std::string where(std::string_view text, std::string_view separator) {
    return fuzz::shown(text) + " with separator " + fuzz::shown(separator);
}

void check(std::string_view text, std::string_view separator) {
    const calc::ParsedNumber parsed = calc::parseNumberText(text, separator);
    const fuzz::ReferenceNumber reference = fuzz::referenceRead(text, separator);

    if (parsed.failure == CalculationFailure::TypeMismatch) {
        // A rejected text must break one rule of the grammar, which the reference names: no
        // mantissa digit, a second separator, an exponent without digits, a blank inside the
        // number, or a character the grammar has no place for.
        if (reference.broken == fuzz::GrammarRule::None)
            fuzz::disagree(where(text, separator) + ": the parser rejects it, the grammar accepts");
        return;
    }
    if (reference.broken != fuzz::GrammarRule::None)
        fuzz::disagree(where(text, separator) + ": the parser accepts it, yet it has " +
                       fuzz::ruleName(reference.broken));

    switch (parsed.failure) {
    case CalculationFailure::Overflow:
        if (!reference.outOfRange)
            fuzz::disagree(where(text, separator) + ": Overflow, strtod reads " +
                           fuzz::shown(reference.value));
        return;
    case CalculationFailure::None:
        if (!std::isfinite(parsed.value))
            fuzz::disagree(where(text, separator) + ": read as " + fuzz::shown(parsed.value));
        if (reference.outOfRange)
            fuzz::disagree(where(text, separator) + ": read as " + fuzz::shown(parsed.value) +
                           ", strtod says out of range");
        // Bit for bit, so the sign of a zero counts too.
        if (std::bit_cast<std::uint64_t>(parsed.value) !=
            std::bit_cast<std::uint64_t>(reference.value))
            fuzz::disagree(where(text, separator) + ": read as " + fuzz::shown(parsed.value) +
                           ", strtod reads " + fuzz::shown(reference.value));
        return;
    case CalculationFailure::TypeMismatch:
        return; // checked above
    case CalculationFailure::DivisionByZero:
        break;
    }
    fuzz::disagree(where(text, separator) + ": a failure a parse never gives");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : fuzz::separators)
        check(text, separator);
    return 0;
}
