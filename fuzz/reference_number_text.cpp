// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_number_text.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Deliberately another shape than the library's reader: one pass, a state per place in the
// grammar, the blanks at the end a state of their own rather than trimmed first.
enum class Place {
    // Blanks here are skipped without reaching pointText; a sign, a digit or the separator ends
    // this state.
    LeadingBlanks,
    AfterSign,
    // Entered on the first digit or on a leading separator, so being here does not prove that a
    // digit was seen; mantissaDigit records that.
    WholeDigits,
    FractionDigits, // after the separator
    ExponentMark,
    ExponentSign,
    ExponentDigits,
    TrailingBlanks,
};

bool blank(char c) {
    return c == ' ' || c == '\t';
}

bool digit(char c) {
    // The subtraction is unsigned, so a character below '0' wraps to a huge value and one
    // comparison covers both ends: '/' gives 4294967295 and ':' gives 10, neither below 10.
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0' < 10u;
}

} // namespace

const char* ruleName(GrammarRule rule) {
    switch (rule) {
    case GrammarRule::None:
        return "accepted";
    case GrammarRule::NoMantissaDigit:
        return "no mantissa digit";
    case GrammarRule::SecondSeparator:
        return "a second separator";
    case GrammarRule::ExponentWithoutDigits:
        return "an exponent without digits";
    case GrammarRule::BlankInsideTheNumber:
        return "a blank inside the number";
    case GrammarRule::ForeignCharacter:
        return "a character outside the grammar";
    }
    return "?";
}

std::string_view effectiveSeparator(std::string_view separator) {
    return separator.empty() ? std::string_view(".") : separator;
}

GrammarReading readGrammar(std::string_view text, std::string_view separator) {
    // Needed before the loop: comparing zero characters matches at every position, so an empty
    // separator would be found everywhere and move i by nothing.
    separator = effectiveSeparator(separator);
    GrammarReading reading;
    Place place = Place::LeadingBlanks;
    bool mantissaDigit = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // compare clips its span at the end of the text, so a two-byte separator cut short there
        // is no match.
        const bool atSeparator = text.compare(i, separator.size(), separator) == 0;
        // Handles only what precedes the mantissa. A continue means c was consumed; a break hands
        // the same c to the second switch.
        switch (place) {
        case Place::LeadingBlanks:
        case Place::AfterSign:
            if (blank(c) && place == Place::LeadingBlanks) {
                ++i;
                continue;
            }
            if (blank(c))
                return {GrammarRule::BlankInsideTheNumber, {}};
            if ((c == '+' || c == '-') && place == Place::LeadingBlanks) {
                reading.pointText += c;
                place = Place::AfterSign;
                ++i;
                continue;
            }
            if (digit(c)) {
                mantissaDigit = true;
                place = Place::WholeDigits;
                break; // the digit is taken below
            }
            // Not consumed here: the second switch meets it in WholeDigits and writes the '.'.
            // This lets ".5" start without a whole digit.
            if (atSeparator) {
                place = Place::WholeDigits;
                break;
            }
            // "e5" is a number lacking its mantissa, while "x5" is foreign from the start.
            if (c == 'e' || c == 'E')
                return {GrammarRule::NoMantissaDigit, {}};
            return {GrammarRule::ForeignCharacter, {}};
        default:
            break;
        }

        switch (place) {
        case Place::WholeDigits:
        case Place::FractionDigits:
            if (digit(c)) {
                mantissaDigit = true;
                reading.pointText += c;
                ++i;
            } else if (atSeparator && place == Place::WholeDigits) {
                // Always '.', since strtod reads this text later: "1,5" under the comma becomes
                // "1.5".
                reading.pointText += '.';
                place = Place::FractionDigits;
                i += separator.size();
            } else if (atSeparator) {
                // Tested before mantissaDigit, so ".." reports the second separator and not the
                // missing digit.
                return {GrammarRule::SecondSeparator, {}};
            } else if (!mantissaDigit) {
                // "." alone, ".e5", ". 5", "-.x": nothing after the separator is a digit.
                return {GrammarRule::NoMantissaDigit, {}};
            } else if (c == 'e' || c == 'E') {
                reading.pointText += c;
                place = Place::ExponentMark;
                ++i;
            } else if (blank(c)) {
                place = Place::TrailingBlanks;
                ++i;
            } else {
                return {GrammarRule::ForeignCharacter, {}};
            }
            break;
        case Place::ExponentMark:
        case Place::ExponentSign:
            if ((c == '+' || c == '-') && place == Place::ExponentMark) {
                reading.pointText += c;
                place = Place::ExponentSign;
                ++i;
            } else if (digit(c)) {
                reading.pointText += c;
                place = Place::ExponentDigits;
                ++i;
            } else {
                // Also takes "1e 5" and "1e+-2": whatever stands where the first exponent digit is
                // due, the missing digit is the rule named.
                return {GrammarRule::ExponentWithoutDigits, {}};
            }
            break;
        case Place::ExponentDigits:
            if (digit(c)) {
                reading.pointText += c;
                ++i;
            } else if (blank(c)) {
                place = Place::TrailingBlanks;
                ++i;
            } else {
                // A separator lands here too, so "1e5.2" has a foreign character, not a second
                // separator.
                return {GrammarRule::ForeignCharacter, {}};
            }
            break;
        case Place::TrailingBlanks:
            if (!blank(c))
                return {GrammarRule::BlankInsideTheNumber, {}};
            ++i;
            break;
        case Place::LeadingBlanks:
        case Place::AfterSign:
            break; // left above
        }
    }

    // The text ran out, so the state decides: "", "+" and "." lack a digit, "1e+" lacks an
    // exponent digit, and "5." is accepted.
    switch (place) {
    case Place::LeadingBlanks:
    case Place::AfterSign:
        return {GrammarRule::NoMantissaDigit, {}};
    case Place::WholeDigits:
    case Place::FractionDigits:
        if (!mantissaDigit)
            return {GrammarRule::NoMantissaDigit, {}};
        break;
    case Place::ExponentMark:
    case Place::ExponentSign:
        return {GrammarRule::ExponentWithoutDigits, {}};
    case Place::ExponentDigits:
    case Place::TrailingBlanks:
        break;
    }
    return reading;
}

ReferenceNumber referenceRead(std::string_view text, std::string_view separator) {
    GrammarReading reading = readGrammar(text, separator);
    // Rejected texts never reach strtod, whose own grammar is wider: it would take "inf", "nan"
    // and "0x10".
    if (reading.broken != GrammarRule::None)
        return {reading.broken, false, 0.0};
    const char* const begin = reading.pointText.c_str();
    char* end = nullptr;
    // strtod sets errno on failure but never clears it, so an earlier ERANGE would otherwise be
    // taken for this call's.
    errno = 0;
    const double value = std::strtod(begin, &end);
    // ERANGE alone can also mean underflow. With the HUGE_VAL test "1e999" is out of range while
    // "1e-999" keeps the tiny or zero value strtod returns; fabs covers "-1e999".
    const bool outOfRange = errno == ERANGE && std::fabs(value) == HUGE_VAL;
    // strtod must use up the whole accepted text. In a locale with another decimal point it would
    // stop at the '.', and the value would be no reference at all.
    if (end != begin + reading.pointText.size()) {
        std::fprintf(stderr, "strtod stopped at byte %td of the grammar's text \"%s\"\n",
                     end - begin, begin);
        std::abort();
    }
    return {GrammarRule::None, outOfRange, outOfRange ? 0.0 : value};
}

std::string referenceWrite(double value, std::string_view separator) {
    // Ample room: the longest finite text, such as -1.23456789012345E-300, has 22 characters.
    std::array<char, 64> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.15G", value);
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        std::fprintf(stderr, "snprintf gave %d for %a\n", length, value);
        std::abort();
    }
    std::string text;
    for (const char c : std::string_view(buffer.data(), static_cast<std::size_t>(length))) {
        if (c == '.')
            text += effectiveSeparator(separator);
        else
            text += c;
    }
    // Compares the whole text, so "-0.5" and "-1E-300" keep their sign.
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace fuzz
