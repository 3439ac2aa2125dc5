// SPDX-License-Identifier: GPL-3.0-or-later
// An AC analysis of the ladder the calculation sizes, to catch a design row whose components do
// not make the filter the row promises. The program itself never derives one column from another.

#include "calc/design_table.h"
#include "calc/filter_calculation.h"
#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace calc {

// Lives in calc beside DesignRow because GoogleTest finds PrintTo through the namespace of the
// argument's type; in the unnamed namespace below it would not be found.
void PrintTo(const DesignRow& row, std::ostream* out) {
    *out << row.attenuationText() << " dB";
}

} // namespace calc

namespace {

using Complex = std::complex<double>;

// Chain (ABCD) matrix of a two-port.
struct TwoPort {
    // Defaults to the identity matrix, a two-port that passes voltage and current unchanged.
    Complex a{1.0}, b{0.0}, c{0.0}, d{1.0};

    // Matrix product with this two-port on the source side, so the order matters: series Z then
    // shunt Y gives a = 1 + ZY, while shunt Y then series Z gives a = 1 and d = 1 + ZY.
    [[nodiscard]] TwoPort then(const TwoPort& next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
                c * next.b + d * next.d};
    }
};

TwoPort shunt(Complex admittance) {
    return {1.0, 0.0, admittance, 1.0};
}

TwoPort series(Complex impedance) {
    return {1.0, impedance, 0.0, 1.0};
}

// The ladder of one calculation, in SI units.
struct Ladder {
    // SetUp fills these by position, and since all are doubles a swapped pair would still compile.
    double c1, c2, c3, c4, c5; // F
    double l2, l4;             // H
    double impedance;          // ohm, source and load

    // Insertion loss against a matched source and load, in dB.
    [[nodiscard]] double lossDb(double frequencyHz) const {
        // Must not be zero: the trap divides by s * l, so sweeps have to start above 0 Hz.
        const Complex s{0.0, 2.0 * std::numbers::pi * frequencyHz};
        // Coil and capacitor in parallel: their admittances add, and the sum is inverted. At
        // resonance they cancel, the impedance soars and the series branch blocks, which makes a
        // notch.
        const auto trap = [&](double l, double c) { return 1.0 / (s * c + 1.0 / (s * l)); };
        const TwoPort network = shunt(s * c1)
                                    .then(series(trap(l2, c2)))
                                    .then(shunt(s * c3))
                                    .then(series(trap(l4, c4)))
                                    .then(shunt(s * c5));
        const double r = impedance;
        // Dividing b by r and multiplying c by r makes all four terms plain ratios. A direct
        // connection gives 2 / (1 + 0 + 0 + 1) = 1, a loss of 0 dB.
        const Complex gain = 2.0 / (network.a + network.b / r + network.c * r + network.d);
        return -20.0 * std::log10(std::abs(gain));
    }
};

double resonanceHz(double l, double c) {
    return 1.0 / (2.0 * std::numbers::pi * std::sqrt(l * c));
}

double value(const std::optional<std::string>& text) {
    const calc::ParsedNumber parsed = calc::parseNumberText(text.value_or(""), ".");
    EXPECT_TRUE(parsed.ok());
    return parsed.value;
}

class LadderResponse : public testing::TestWithParam<calc::DesignRow> {
protected:
    // A failed assertion here keeps the test body from running on an empty ladder.
    void SetUp() override {
        // The texts of 50 have to agree with cutoffHz, in MHz, and with the 50.0 ohm that closes
        // the ladder below.
        result = calc::calculateFilter({"50", GetParam().attenuationText(), "50"}, ".");
        ASSERT_EQ(result.failure, calc::CalculationFailure::None);
        constexpr double pF = 1e-12;
        constexpr double uH = 1e-6;
        ladder = {value(result.texts[calc::FilterOutput::C1]) * pF,
                  value(result.texts[calc::FilterOutput::C2]) * pF,
                  value(result.texts[calc::FilterOutput::C3]) * pF,
                  value(result.texts[calc::FilterOutput::C4]) * pF,
                  value(result.texts[calc::FilterOutput::C5]) * pF,
                  value(result.texts[calc::FilterOutput::L2]) * uH,
                  value(result.texts[calc::FilterOutput::L4]) * uH,
                  50.0};
    }

    static constexpr double cutoffHz = 50e6;
    calc::FilterResult result;
    Ladder ladder{};
};

TEST_P(LadderResponse, PassBandLosesAtMostTwoTenthsOfADecibel) {
    double worst = 0.0;
    // Runs from 25 kHz to the cutoff itself; step 0 would be the forbidden 0 Hz.
    for (int step = 1; step <= 2000; ++step)
        worst = std::max(worst, ladder.lossDb(cutoffHz * step / 2000.0));
    EXPECT_LE(worst, 0.2);
}

TEST_P(LadderResponse, EachTrapResonatesNearItsNotch) {
    const double notch1Hz = value(result.texts[calc::FilterOutput::Notch1]) * 1e6;
    const double notch2Hz = value(result.texts[calc::FilterOutput::Notch2]) * 1e6;
    // The pairing is crossed: the first notch belongs to the second trap. A 100 MHz notch accepts
    // a resonance from 95 to 105 MHz.
    EXPECT_NEAR(resonanceHz(ladder.l4, ladder.c4) / notch1Hz, 1.0, 0.05) << "L4 and C4";
    EXPECT_NEAR(resonanceHz(ladder.l2, ladder.c2) / notch2Hz, 1.0, 0.05) << "L2 and C2";
}

TEST_P(LadderResponse, StopBandHoldsTheAttenuationUpToTwentyTimesTheCutoff) {
    const double stopbandHz = value(result.texts[calc::FilterOutput::Stopband]) * 1e6;
    const double endHz = 20.0 * cutoffHz;
    constexpr int steps = 20000;
    // Infinity lets the first finite loss take over, along with its frequency.
    double least = std::numeric_limits<double>::infinity();
    double leastAtHz = 0.0;
    for (int step = 0; step <= steps; ++step) {
        // Both ends are sampled. The product is a double before the division, so no integer
        // division occurs.
        const double frequencyHz = stopbandHz + (endHz - stopbandHz) * step / steps;
        const double loss = ladder.lossDb(frequencyHz);
        if (loss < least) {
            least = loss;
            leastAtHz = frequencyHz;
        }
    }
    // Allows 6 dB of shortfall: a 60 dB row passes with 54 dB at its weakest point.
    EXPECT_GE(least, GetParam().attenuationDb - 6.0) << "at " << leastAtHz / 1e6 << " MHz";
}

// GoogleTest takes only letters, digits and underscores in these names, so a row text with a
// decimal point would be rejected.
INSTANTIATE_TEST_SUITE_P(EveryRow, LadderResponse, testing::ValuesIn(calc::designTable()),
                         [](const auto& info) { return "dB" + info.param.attenuationText(); });

} // namespace
