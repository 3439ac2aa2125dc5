// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

// Input texts for the randomised tests: numbers in every form the grammar allows and many it
// does not, extreme values, garbage bytes, invalid UTF-8 and very long texts. Numbers use the
// given separator, sometimes the other one.
class HostileTextGenerator {
public:
    HostileTextGenerator(std::uint64_t seed, std::string separator);

    // Any of the kinds below, mostly well-formed enough to reach the arithmetic.
    [[nodiscard]] std::string inputText();
    // Mostly a key of the design table, sometimes a near miss or garbage.
    [[nodiscard]] std::string attenuationText();
    // About a megabyte; kind picks one of hugeKinds.
    [[nodiscard]] std::string hugeText(std::size_t kind);
    // A double of any finite bit pattern.
    [[nodiscard]] double anyFiniteDouble();

    static constexpr std::size_t hugeKinds = 7;

private:
    [[nodiscard]] std::size_t below(std::size_t bound);
    [[nodiscard]] bool chance(double probability);
    [[nodiscard]] std::string digits(std::size_t count);
    [[nodiscard]] std::string blanks();
    [[nodiscard]] std::string wellFormedNumberText();
    [[nodiscard]] std::string numberText();
    [[nodiscard]] std::string extremeText();
    [[nodiscard]] std::string formattedText();
    [[nodiscard]] std::string garbageText();
    [[nodiscard]] std::string mutated(std::string text);
    [[nodiscard]] std::string localised(std::string text) const;

    std::mt19937_64 m_random;
    std::string m_separator;
    std::string m_otherSeparator;
};
