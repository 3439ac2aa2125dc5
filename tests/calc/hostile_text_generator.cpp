// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostile_text_generator.h"

#include "compat/bit.h"
#include "compat/charconv.h"
#include "localised_text.h"

#include "calc/number_text.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

constexpr std::size_t megabyte = 1 << 20;

// Pieces appended in turn rather than joined with operator+, about which GCC 12 warns falsely at
// -O3 (a known false -Wrestrict of its string code).
[[nodiscard]] std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

// clang-format off
// Written with a point; localised before use.
constexpr std::array<std::string_view, 40> extremeTexts{
    "1e308", "-1e308", "1.7976931348623157e308", "1.7976931348623158e308",
    "1.7976931348623159e308", "1.79769313486232E+308", "4.9e-324", "2.4703282292062328e-324",
    "2.4703282292062327e-324", "2.2250738585072014e-308", "1e-320", "1e-400", "-1e-400", "1e400",
    "-1e400", "0", "-0", "+0", "0e99999999999999999999", "1e99999999999999999999",
    "1e-99999999999999999999", "1e-160", "1e160", "1e200", "1e-200", "1e306", "1e-306",
    "1e300", "1e-300", "0.001", "inf", "-inf", "nan", "NaN", "infinity", "0x1p3", "0x10",
    "1.5", "50", "7.1",
};

// Holds overlong forms, a surrogate, a code point beyond U+10FFFF, stray bytes and cut sequences.
// The last two entries are well-formed: a no-break space and a full-width five, which look like a
// blank and a digit but are not ASCII.
constexpr std::array<std::string_view, 14> invalidUtf8{
    "\xC0\x80", "\xC1\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF",
    "\xFE", "\x80", "\xBF", "\xD9", "\xAB", "\xE2\x82", "\xC2\xA0", "\xEF\xBC\x95",
};

// The entry with a NUL is split into two literals, since "\05" would be read as one octal escape,
// and it carries its length so that the view does not end at the NUL.
constexpr std::array<std::string_view, 16> attenuationMisses{
    "", "35 ", " 35", "035", "35.0", "35,0", "3", "75", "30", "\t70", "6O", "\xD9\xA3\xD9\xA5",
    "-35", "+35", std::string_view{"3\0" "5", 3}, "\xFF",
};
// clang-format on

constexpr std::array<std::string_view, 8> keys{"35", "40", "45", "50", "55", "60", "65", "70"};

} // namespace

// m_otherSeparator is derived from the member, not from the moved-from parameter, so the class
// must declare m_separator before it.
HostileTextGenerator::HostileTextGenerator(std::uint64_t seed, std::string separator)
    : m_random(seed), m_separator(std::move(separator)),
      m_otherSeparator(m_separator == "," ? "." : ",") {}

// The bound must be at least 1; with 0 the subtraction wraps and the whole range is drawn. The
// standard leaves the distribution's algorithm open, so a seed may give other texts under another
// standard library.
std::size_t HostileTextGenerator::below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_random);
}

bool HostileTextGenerator::chance(double probability) {
    return std::bernoulli_distribution(probability)(m_random);
}

// Leading zeros are possible, and a count of 0 gives an empty text.
std::string HostileTextGenerator::digits(std::size_t count) {
    std::string text(count, '0');
    for (char& c : text)
        c = static_cast<char>('0' + below(10));
    return text;
}

std::string HostileTextGenerator::blanks() {
    std::string text;
    // Draws 0 to 5 and adds a blank for each step above 2, so half of the texts get none and the
    // longest run is three.
    for (std::size_t n = below(6); n > 2; --n)
        text += chance(0.7) ? " " : "\t";
    if (chance(0.03))
        text += chance(0.5) ? "\n" : "\xC2\xA0";
    return text;
}

// Follows the shape of a number, but any part may be missing, doubled or foreign, so the result
// may or may not be readable. Even a text without a digit can come out.
std::string HostileTextGenerator::numberText() {
    // Repeated entries act as weights: four of the nine give no sign.
    static constexpr std::array<std::string_view, 9> signs{"",  "",  "",   "",  "+",
                                                           "-", "-", "+-", "--"};
    // Out of 20 draws 4 give no digits, 10 give 1 to 3, 5 give 4 to 20, and one gives 300 to 799,
    // enough to pass the range of a double. The zero is spelt as size_t because all returns of the
    // lambda must have one type.
    const auto digitCount = [&] {
        const std::size_t kind = below(20);
        if (kind < 4)
            return std::size_t{0};
        if (kind < 14)
            return 1 + below(3);
        if (kind < 19)
            return 4 + below(17);
        return 300 + below(500);
    };

    std::string text = blanks();
    text += signs[below(signs.size())];
    text += digits(digitCount());
    if (chance(0.6)) {
        // The right separator comes in 16 of 20 draws, the other one in 2, the Arabic one in 1 and
        // a doubled one in 1.
        const std::size_t kind = below(20);
        if (kind < 16)
            text += m_separator;
        else if (kind < 18)
            text += m_otherSeparator;
        else if (kind < 19)
            text += "\xD9\xAB";
        else
            text += m_separator + m_separator;
        text += digits(digitCount());
    }
    if (chance(0.35)) {
        text += chance(0.5) ? "e" : "E";
        static constexpr std::array<std::string_view, 5> exponentSigns{"", "", "+", "-", "-"};
        text += exponentSigns[below(exponentSigns.size())];
        // Exponents up to 399 fall on both sides of the double's limit near 308. Later branches
        // add leading zeros or up to 25 digits, and the last draw leaves the exponent mark without
        // digits.
        const std::size_t kind = below(20);
        if (kind < 14)
            text += std::to_string(below(400));
        else if (kind < 18)
            text += digits(1 + below(3));
        else if (kind < 19)
            text += digits(4 + below(22));
    }
    text += blanks();
    return text;
}

std::string HostileTextGenerator::wellFormedNumberText() {
    static constexpr std::array<std::string_view, 4> signs{"", "", "+", "-"};
    std::string text = below(4) == 0 ? std::string(below(3), ' ') + (chance(0.5) ? "\t" : "") : "";
    text += signs[below(signs.size())];
    // One text in eight has no integer digits; the others have 1 to 4, or now and then up to 20.
    const std::size_t integerDigits = below(8) == 0 ? 0 : 1 + below(below(5) == 0 ? 20 : 4);
    text += digits(integerDigits);
    // Without integer digits the fraction is forced and gets at least one digit, so a lone
    // separator cannot occur. With them the fraction may be empty, as in "5.".
    if (integerDigits == 0 || chance(0.5))
        text += m_separator + digits((integerDigits == 0 ? 1 : 0) + below(12));
    if (chance(0.3)) {
        text += chance(0.5) ? "e" : "E";
        text += signs[below(signs.size())];
        text += std::to_string(below(chance(0.7) ? 20 : 330));
    }
    if (chance(0.2))
        text += std::string(1 + below(2), chance(0.5) ? ' ' : '\t');
    return text;
}

std::string HostileTextGenerator::localised(std::string text) const {
    return test_cases::localised(text, m_separator);
}

std::string HostileTextGenerator::extremeText() {
    return localised(std::string(extremeTexts[below(extremeTexts.size())]));
}

double HostileTextGenerator::anyFiniteDouble() {
    for (;;) {
        // Random bits spread the values evenly over the exponents, from subnormal to the largest,
        // where a uniform draw would give almost only huge ones. About one pattern in 2048 is an
        // infinity or NaN and is drawn again.
        const double value = compat::bit_cast<double>(m_random());
        if (std::isfinite(value))
            return value;
    }
}

std::string HostileTextGenerator::formattedText() {
    const double value = anyFiniteDouble();
    // Half of the texts have the 15 digits of the calculation's own output, the rest the shortest
    // exact form, which to_chars writes with a point.
    if (chance(0.5))
        return calc::formatNumberText(value, m_separator);
    std::array<char, 64> buffer{};
    const auto [end, error] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return localised(std::string(buffer.data(), error == std::errc{} ? end : buffer.data()));
}

std::string HostileTextGenerator::garbageText() {
    std::string text(below(25), '\0');
    if (chance(0.5)) {
        for (char& c : text)
            c = static_cast<char>(below(256));
        return text;
    }
    // The length is given because the alphabet contains a NUL. The two bytes of the Arabic
    // separator are drawn one by one, so they mostly appear as broken halves.
    static constexpr std::string_view alphabet{"0123456789+-eE., \t\0\xD9\xAB"
                                               "infaxp",
                                               27};
    for (char& c : text)
        c = alphabet[below(alphabet.size())];
    return text;
}

std::string HostileTextGenerator::mutated(std::string text) {
    for (std::size_t n = 1 + below(3); n > 0; --n) {
        // The position may equal the length. Inserting there appends, while erasing and replacing
        // do nothing, so an empty text works and some rounds change nothing.
        const std::size_t at = below(text.size() + 1);
        switch (below(4)) {
        case 0:
            text.insert(at, 1, static_cast<char>(below(256)));
            break;
        case 1:
            if (at < text.size())
                text.erase(at, 1);
            break;
        case 2:
            if (at < text.size())
                text[at] = static_cast<char>(below(256));
            break;
        default:
            text.insert(at, invalidUtf8[below(invalidUtf8.size())]);
            break;
        }
    }
    return text;
}

// Of 100 draws 40 are well-formed, so that many calculations reach the arithmetic; 20 are loose
// numbers, 12 extremes, 10 formatted values, 7 garbage, 2 odd byte sequences, 8 mutations and 1 a
// long run of digits.
std::string HostileTextGenerator::inputText() {
    const std::size_t kind = below(100);
    if (kind < 40)
        return wellFormedNumberText();
    if (kind < 60)
        return numberText();
    if (kind < 72)
        return extremeText();
    if (kind < 82)
        return formattedText();
    if (kind < 89)
        return garbageText();
    if (kind < 91)
        return std::string(invalidUtf8[below(invalidUtf8.size())]);
    if (kind < 99)
        return mutated(chance(0.5) ? numberText() : extremeText());
    return digits(1000 + below(9000)); // long, not huge
}

std::string HostileTextGenerator::attenuationText() {
    const std::size_t kind = below(100);
    // A real key comes in 88 of 100 draws, because without a row the calculation ends before it
    // uses the other inputs.
    if (kind < 88)
        return std::string(keys[below(keys.size())]);
    if (kind < 96)
        return std::string(attenuationMisses[below(attenuationMisses.size())]);
    return garbageText();
}

std::string HostileTextGenerator::hugeText(std::size_t kind) {
    // The remainder maps any number to a kind, and what the listed cases leave over falls to the
    // default.
    switch (kind % hugeKinds) {
    case 0: // far beyond the largest double
        return joined({"9", digits(megabyte - 1)});
    case 1: // far below the smallest one
        return joined({"0", m_separator, std::string(megabyte, '0'), "1"});
    case 2:
        return joined({std::string(megabyte / 2, ' '), "50", std::string(megabyte / 2, '\t')});
    case 3: {
        std::string text(megabyte, '\0');
        for (char& c : text)
            c = static_cast<char>(below(256));
        return text;
    }
    case 4: // an ordinary value spelt with a megabyte of zeros
        // The zeros and the exponent cancel: 5 followed by 1048576 zeros, times ten to the
        // -1048576, is 5. A reader that gives up on the digits or the exponent alone would call it
        // an overflow or a zero.
        return joined({"5", std::string(megabyte, '0'), "e-", std::to_string(megabyte)});
    case 5:
        return joined({"1", m_separator, digits(megabyte)});
    default: // one blank inside spoils it
        return joined({digits(megabyte / 2), " ", digits(megabyte / 2)});
    }
}
