// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include "compat/charconv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace calc {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// No locale has an empty separator; taken as the point, what is written still reads back.
std::string_view effectiveSeparator(std::string_view decimalSeparator) {
    return decimalSeparator.empty() ? std::string_view(".") : decimalSeparator;
}

// Far beyond any double's decimal exponent, yet far from overflowing the sums below.
constexpr std::int64_t exponentCap = 1'000'000'000'000;

// Where the parts of a checked text lie, to hand std::from_chars the same number with '.' as the
// separator and without a '+', and to tell overflow from underflow afterwards.
struct ScannedNumber {
    std::string_view body; // without the blanks around and a leading '+'
    std::size_t separatorAt = std::string_view::npos;
    bool negative = false;
    std::int64_t integerDigits = 0;
    std::int64_t firstNonZeroDigit = -1; // among all mantissa digits; -1 when all are zero
    std::int64_t exponent = 0;           // saturated at exponentCap
};

std::optional<ScannedNumber> scan(std::string_view text, std::string_view separator) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    ScannedNumber parts;
    std::size_t i = 0; // in the body
    if (begin < end && text[begin] == '+') {
        ++begin;
    } else if (begin < end && text[begin] == '-') {
        parts.negative = true;
        i = 1;
    }
    parts.body = text.substr(begin, end - begin);
    const std::string_view body = parts.body;

    std::int64_t digits = 0;
    while (i < body.size()) {
        if (isDigit(body[i])) {
            if (body[i] != '0' && parts.firstNonZeroDigit < 0)
                parts.firstNonZeroDigit = digits;
            ++digits;
            if (parts.separatorAt == std::string_view::npos)
                ++parts.integerDigits;
            ++i;
        } else if (parts.separatorAt == std::string_view::npos &&
                   body.substr(i).starts_with(separator)) {
            parts.separatorAt = i;
            i += separator.size();
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;

    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            exponentNegative = body[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < body.size() && isDigit(body[i])) {
            parts.exponent = std::min(parts.exponent * 10 + (body[i] - '0'), exponentCap);
            ++i;
        }
        if (i == exponentStart)
            return std::nullopt;
        if (exponentNegative)
            parts.exponent = -parts.exponent;
    }

    if (i != body.size())
        return std::nullopt;
    return parts;
}

} // namespace

ParsedNumber parseNumberText(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view separator = effectiveSeparator(decimalSeparator);
    const std::optional<ScannedNumber> parts = scan(text, separator);
    if (!parts)
        return {0.0, CalculationFailure::TypeMismatch};

    // from_chars reads only '.'; any other separator is replaced in a copy.
    std::string copy;
    std::string_view number = parts->body;
    if (parts->separatorAt != std::string_view::npos && separator != ".") {
        copy.reserve(number.size());
        copy.append(number.substr(0, parts->separatorAt));
        copy += '.';
        copy.append(number.substr(parts->separatorAt + separator.size()));
        number = copy;
    }

    double value = 0.0;
    const char* const last = number.data() + number.size();
    const auto [end, error] = compat::from_chars(number.data(), last, value);
    if (error == std::errc{} && end == last)
        return {value, CalculationFailure::None};
    if (error != std::errc::result_out_of_range || end != last)
        return {0.0, CalculationFailure::TypeMismatch};

    // from_chars says out of range both above the largest double and below half the smallest
    // denormal; the decimal exponent of the leading digit tells which.
    if (parts->firstNonZeroDigit >= 0) {
        const std::int64_t leadingExponent =
            parts->integerDigits - 1 - parts->firstNonZeroDigit + parts->exponent;
        if (leadingExponent >= 0)
            return {0.0, CalculationFailure::Overflow};
    }
    return {parts->negative ? -0.0 : 0.0, CalculationFailure::None};
}

std::string formatNumberText(double value, std::string_view decimalSeparator) {
    if (value == 0.0)
        return "0"; // -0 included

    // to_chars' general format with a precision is C's %.15g: 15 significant digits, trailing
    // zeros dropped, exponent form below 1E-04 and from 1E+15, two exponent digits at least.
    std::array<char, 40> buffer;
    const auto [end, error] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                               std::chars_format::general, 15);
    if (error != std::errc{})
        return {};
    const std::string_view separator = effectiveSeparator(decimalSeparator);
    char* point = nullptr;
    for (char* c = buffer.data(); c != end; ++c) {
        if (*c == '.')
            point = c;
        else if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 'a' + 'A'); // the G of %.15G: 1E+15, INF, NAN
    }
    if (point == nullptr || separator.size() == 1) {
        if (point != nullptr)
            *point = separator.front();
        return std::string(buffer.data(), end);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer.data()) - 1 + separator.size());
    text.append(buffer.data(), point).append(separator).append(point + 1, end);
    return text;
}

} // namespace calc
