// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts against their reference over a large fixed random set, with a digest of every
// result, so that two builds of the calculation (the native one and the WebAssembly one) can be
// shown to read every text to the same bits and write every value as the same text. Prints one
// line per conversion and fails on any disagreement.
//   ellittico_number_differential [cases]

#include "compat/bit.h"
#include "disagreement.h"
#include "reference_number_text.h"
#include "separators.h"

#include "calc/number_text.h"

#include <array>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using calc::CalculationFailure;

constexpr std::uint64_t seed = 20261224;
constexpr std::size_t defaultCases = 1'000'000;
constexpr int disagreementsShown = 5;

// Spelled out rather than std's engines and distributions, whose sequences the standard leaves
// to each library: both builds must draw the same texts.
class Random {
public:
    explicit Random(std::uint64_t state) : m_state(state) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }
    double anyFinite() {
        for (;;) {
            const double value = compat::bit_cast<double>(next());
            if (std::isfinite(value))
                return value;
        }
    }

private:
    std::uint64_t m_state;
};

class Digest {
public:
    void add(std::string_view bytes) {
        for (const char c : bytes)
            m_hash = (m_hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        m_hash = (m_hash ^ 0xFF) * 0x100000001B3ULL; // ends each piece
    }
    void add(std::uint64_t number) {
        const auto bytes = compat::bit_cast<std::array<char, sizeof number>>(number);
        add(std::string_view(bytes.data(), bytes.size()));
    }
    [[nodiscard]] std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

std::string printed(const char* format, int precision, double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    return buffer.data();
}

std::string withSeparator(std::string_view pointText, std::string_view separator) {
    std::string text;
    for (const char c : pointText) {
        if (c == '.')
            text += fuzz::effectiveSeparator(separator);
        else
            text += c;
    }
    return text;
}

// Numbers written every way the grammar allows, at every length, at the ends of the range and
// beyond, and near-numbers one rule away from the grammar.
std::string randomText(Random& random, std::string_view separator) {
    static constexpr std::string_view pieces[] = {
        "0", "1", "5", "9", "00", "+", "-", "e", "E", "e-", "e+", ".", " ", "\t", "x", "\xD9\xAB"};
    const double value = random.anyFinite();
    switch (random.below(6)) {
    case 0: // the shortest to the longest exact spelling
        return withSeparator(printed("%.*e", static_cast<int>(random.below(20)), value), separator);
    case 1:
        return withSeparator(printed("%.*g", 1 + static_cast<int>(random.below(18)), value),
                             separator);
    case 2: { // a mantissa and an exponent near the ends of the range
        const int digits = 1 + static_cast<int>(random.below(40));
        std::string text = random.below(2) ? "-" : "";
        for (int i = 0; i < digits; ++i) {
            text += static_cast<char>('0' + random.below(10));
            if (i == 0 && random.below(2))
                text += '.';
        }
        const int exponent = static_cast<int>(random.below(800)) - 400;
        return withSeparator(text + 'e' + std::to_string(exponent), separator);
    }
    case 3: // halfway between two doubles, where the rounding decides
        return withSeparator(printed("%.*e", 40, std::nextafter(value, 0.0) / 2 + value / 2),
                             separator);
    default: { // pieces
        std::string text;
        const std::size_t count = random.below(12);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view piece = pieces[random.below(std::size(pieces))];
            text += piece == "." ? fuzz::effectiveSeparator(separator) : piece;
        }
        return text;
    }
    }
}

struct Figures {
    std::size_t cases = 0;
    std::size_t disagreements = 0;
    std::size_t accepted = 0;
    Digest digest;
};

void report(const char* what, const Figures& figures) {
    std::printf("%s: %zu cases, %zu accepted, %zu disagreements, digest %016" PRIX64 "\n", what,
                figures.cases, figures.accepted, figures.disagreements, figures.digest.value());
}

void disagreement(Figures& figures, const std::string& what) {
    if (++figures.disagreements <= disagreementsShown)
        std::fprintf(stderr, "disagreement: %s\n", what.c_str());
}

void checkParse(Figures& figures, std::string_view text, std::string_view separator) {
    const calc::ParsedNumber parsed = calc::parseNumberText(text, separator);
    const fuzz::ReferenceNumber reference = fuzz::referenceRead(text, separator);
    ++figures.cases;
    figures.digest.add(static_cast<std::uint64_t>(parsed.failure));
    figures.digest.add(compat::bit_cast<std::uint64_t>(parsed.value));
    const bool rejected = parsed.failure == CalculationFailure::TypeMismatch;
    bool agrees = rejected == (reference.broken != fuzz::GrammarRule::None);
    if (agrees && !rejected) {
        ++figures.accepted;
        agrees = parsed.failure == CalculationFailure::Overflow
                     ? reference.outOfRange
                     : parsed.ok() && !reference.outOfRange &&
                           compat::bit_cast<std::uint64_t>(parsed.value) ==
                               compat::bit_cast<std::uint64_t>(reference.value);
    }
    if (!agrees)
        disagreement(figures, "parse " + fuzz::shown(text) + " with " + fuzz::shown(separator));
}

void checkFormat(Figures& figures, double value, std::string_view separator) {
    const std::string written = calc::formatNumberText(value, separator);
    ++figures.cases;
    figures.digest.add(written);
    if (written == fuzz::referenceWrite(value, separator))
        ++figures.accepted;
    else
        disagreement(figures, "format " + fuzz::shown(value) + " wrote " + fuzz::shown(written));
}

} // namespace

int main(int argc, char* argv[]) {
    const std::size_t cases =
        argc > 1 ? static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10)) : defaultCases;
    Figures parse;
    Figures format;
    Random random(seed);
    for (std::size_t n = 0; n < cases; ++n) {
        const std::string_view separator = fuzz::separators[n % fuzz::separators.size()];
        checkParse(parse, randomText(random, separator), separator);
        // Every fourth value next to a power of ten, where rounding to 15 digits moves the
        // exponent; the others anywhere in the range. The power is read, not computed: strtod
        // rounds correctly in every C library, pow need not.
        double value = random.anyFinite();
        if (n % 4 == 0) {
            const std::string power =
                "1e" + std::to_string(static_cast<int>(random.below(60)) - 30);
            value = std::nextafter(std::strtod(power.c_str(), nullptr),
                                   random.below(2) ? 0.0 : DBL_MAX);
        }
        checkFormat(format, value, separator);
    }
    report("parse", parse);
    report("format", format);
    return parse.disagreements == 0 && format.disagreements == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
