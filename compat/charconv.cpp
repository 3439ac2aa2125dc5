// SPDX-License-Identifier: GPL-3.0-or-later
#include "compat/charconv.h"

#include <array>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace compat::fallback {

namespace {

// strtod and printf read and write the C library's current decimal point; ours is always '.'.
std::string_view libraryPoint() {
    const char* const point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? std::string_view(point) : std::string_view(".");
}

// A checked decimal text, its point '.', read by strtod.
double read(std::string_view text) {
    const std::string_view point = libraryPoint();
    std::string copy;
    copy.reserve(text.size() + point.size());
    for (const char c : text) {
        if (c == '.')
            copy.append(point);
        else
            copy += c;
    }
    return std::strtod(copy.c_str(), nullptr);
}

std::string printed(const char* format, int precision, double value) {
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(length));
    const std::string_view point = libraryPoint();
    if (point != ".") {
        const std::size_t at = text.find(point);
        if (at != std::string::npos) {
            text[at] = '.';
            text.erase(at + 1, point.size() - 1);
        }
    }
    return text;
}

std::to_chars_result copied(char* first, char* last, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

bool startsWithNoCase(const char* first, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - first) < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(first[i])) != word[i])
            return false;
    }
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strings are built by appending, not with operator+, about which GCC 12 warns falsely at -O3.

// A positive finite value as its significant digits (no trailing zeros) and the decimal exponent
// of the first: value = 0.d1d2... x 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;
};

std::string scientificText(const std::string& digits, int exponent) {
    std::string text(1, digits.front());
    if (digits.size() > 1)
        text.append(".").append(digits, 1);
    text += 'e';
    return text.append(std::to_string(exponent));
}

Digits normalised(std::string digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {std::move(digits), exponent};
}

// The digits of %.{count-1}e, which printf rounds correctly.
Digits rounded(double value, int count) {
    const std::string text = printed("%.*e", count - 1, value);
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (isDigit(text[i]))
            digits += text[i];
    }
    return {digits, std::atoi(text.c_str() + e + 1)};
}

// The next decimal of the same count of digits above or below.
Digits neighbour(Digits near, bool above) {
    std::string& d = near.digits;
    if (above) {
        std::size_t i = d.size();
        while (i > 0 && d[i - 1] == '9')
            d[--i] = '0';
        if (i == 0) {
            d.insert(d.begin(), '1');
            d.pop_back();
            ++near.exponent;
        } else {
            ++d[i - 1];
        }
    } else if (d.front() == '1' && d.find_first_not_of('0', 1) == std::string::npos) {
        d.assign(d.size(), '9');
        --near.exponent;
    } else {
        std::size_t i = d.size();
        while (d[i - 1] == '0')
            d[--i] = '9';
        --d[i - 1];
    }
    return near;
}

// The digits of a count that read back as the value, if any do; of two, the nearest. The nearest
// of a count is printf's; where it misses, only the one on the other side of the value can hit,
// at a power of two, where the values around are not equally far.
std::optional<Digits> readingBack(double value, int count) {
    Digits near = rounded(value, count);
    const double back = read(scientificText(near.digits, near.exponent));
    if (back == value)
        return near;
    Digits other = neighbour(near, back < value);
    if (read(scientificText(other.digits, other.exponent)) == value)
        return other;
    return std::nullopt;
}

// The fewest digits that read back as the value. Where a count does, every larger count does
// too (the same digits and a zero), so the fewest are found by halving the counts, in five
// tries where counting up takes sixteen for most values; max_digits10 always reads back.
Digits shortestDigits(double value) {
    constexpr int most = std::numeric_limits<double>::max_digits10;
    int fewest = 1;
    int enough = most;
    std::optional<Digits> found; // the digits of `enough`, below `most`
    while (fewest < enough) {
        const int count = fewest + (enough - fewest) / 2;
        if (std::optional<Digits> digits = readingBack(value, count)) {
            enough = count;
            found = std::move(digits);
        } else {
            fewest = count + 1;
        }
    }
    const Digits digits = found ? *std::move(found) : rounded(value, most);
    return normalised(digits.digits, digits.exponent);
}

std::string scientificLayout(const Digits& d) {
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1)
        text.append(".").append(d.digits, 1);
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    return text.append(std::to_string(magnitude));
}

std::string fixedLayout(const Digits& d, double value) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1)
        return printed("%.*f", 0, value); // a whole number, written exactly
    if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent) + 1;
        std::string text = d.digits;
        return text.insert(whole, 1, '.');
    }
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    return text.append(d.digits);
}

std::string shortestText(double value, std::chars_format format, bool plain) {
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string text;
    if (std::isnan(value)) {
        text = "nan";
    } else if (std::isinf(value)) {
        text = "inf";
    } else if (magnitude == 0.0) {
        text = format == std::chars_format::scientific ? "0e+00" : "0";
    } else {
        const Digits d = shortestDigits(magnitude);
        if (plain) {
            std::string fixed = fixedLayout(d, magnitude);
            std::string scientific = scientificLayout(d);
            text = fixed.size() <= scientific.size() ? std::move(fixed) : std::move(scientific);
        } else if (format == std::chars_format::fixed ||
                   (format == std::chars_format::general && d.exponent >= -4 && d.exponent < 6)) {
            text = fixedLayout(d, magnitude);
        } else {
            text = scientificLayout(d);
        }
    }
    return negative ? text.insert(0, 1, '-') : text;
}

} // namespace

std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                  std::chars_format format) {
    const bool fixed = format == std::chars_format::fixed;
    const bool scientific = format == std::chars_format::scientific;
    if (!fixed && !scientific && format != std::chars_format::general)
        return {first, std::errc::invalid_argument};

    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    const double sign = negative ? -1.0 : 1.0;
    if (startsWithNoCase(p, last, "inf")) {
        value = sign * std::numeric_limits<double>::infinity();
        return {p + (startsWithNoCase(p, last, "infinity") ? 8 : 3), std::errc{}};
    }
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_'))
                ++q;
            if (q != last && *q == ')')
                p = q + 1;
        }
        value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        return {p, std::errc{}};
    }

    bool anyDigit = false;
    bool nonZero = false;
    const auto digits = [&] {
        while (p != last && isDigit(*p)) {
            anyDigit = true;
            nonZero = nonZero || *p != '0';
            ++p;
        }
    };
    digits();
    if (p != last && *p == '.') {
        ++p;
        digits();
    }
    if (!anyDigit)
        return {first, std::errc::invalid_argument};
    bool exponent = false;
    if (!fixed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q))
                ++q;
            p = q;
            exponent = true;
        }
    }
    if (scientific && !exponent)
        return {first, std::errc::invalid_argument};

    const double result = read(std::string_view(first, static_cast<std::size_t>(p - first)));
    if (std::isinf(result) || (result == 0.0 && nonZero))
        return {p, std::errc::result_out_of_range};
    value = result;
    return {p, std::errc{}};
}

std::to_chars_result to_chars(char* first, char* last, double value) {
    return copied(first, last, shortestText(value, std::chars_format::general, true));
}

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format) {
    if (format != std::chars_format::fixed && format != std::chars_format::scientific &&
        format != std::chars_format::general)
        return {last, std::errc::not_supported};
    return copied(first, last, shortestText(value, format, false));
}

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                              int precision) {
    const char* conversion = nullptr;
    switch (format) {
    case std::chars_format::fixed:
        conversion = "%.*f";
        break;
    case std::chars_format::scientific:
        conversion = "%.*e";
        break;
    case std::chars_format::general:
        conversion = "%.*g";
        break;
    default:
        return {last, std::errc::not_supported};
    }
    return copied(first, last, printed(conversion, precision < 0 ? 6 : precision, value));
}

} // namespace compat::fallback
