// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/coil_curve_model.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using asset_generator::coilChartCurves;
using asset_generator::CoilCurve;

// The courses of the curves as the chart's table gives them.
struct TableRow {
    // One row is what a curve must read at two and at four turns, and the point where it must
    // stop. Each number is allowed 3 percent of itself either way, so the 0.029 of A may be off by
    // about 0.0009.
    char letter;
    double atTwoTurns;
    double atFourTurns;
    double endTurns;
    double endMicrohenries;
};

constexpr TableRow table[] = {
    {'A', 0.029, 0.050, 6.5, 0.083}, {'B', 0.035, 0.058, 6.5, 0.094}, {'C', 0.073, 0.16, 6.1, 0.30},
    {'D', 0.14, 0.31, 6.3, 0.58},    {'E', 0.055, 0.10, 12.4, 0.34},  {'F', 0.105, 0.24, 11.0, 1.0},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TableRow;
// otherwise a failure prints the row as raw bytes.
void PrintTo(const TableRow& row, std::ostream* os) {
    *os << "curve " << row.letter;
}

// The reference points into the collection that coilChartCurves hands out, and callers keep it
// after the call, so that collection must outlive them.
const CoilCurve& curve(char letter) {
    const auto& curves = coilChartCurves();
    const auto found = std::find_if(curves.begin(), curves.end(),
                                    [&](const CoilCurve& c) { return c.letter() == letter; });
    // gtest turns the exception into a failure of the running test, where dereferencing end()
    // would be undefined.
    if (found == curves.end())
        throw std::runtime_error(std::string("no curve ") + letter);
    return *found;
}

class CoilCurveCourse : public testing::TestWithParam<TableRow> {};

TEST_P(CoilCurveCourse, PassesThroughTheTableWithinThreePercent) {
    const TableRow row = GetParam();
    const CoilCurve& c = curve(row.letter);
    EXPECT_NEAR(c.microhenriesAt(2.0), row.atTwoTurns, 0.03 * row.atTwoTurns);
    EXPECT_NEAR(c.microhenriesAt(4.0), row.atFourTurns, 0.03 * row.atFourTurns);
    EXPECT_NEAR(c.end().turns, row.endTurns, 0.03 * row.endTurns);
    EXPECT_NEAR(c.end().microhenries, row.endMicrohenries, 0.03 * row.endMicrohenries);
}

TEST_P(CoilCurveCourse, StartsNearTheLeftEdgeOfTheGrid) {
    const CoilCurve& c = curve(GetParam().letter);
    EXPECT_GE(c.start().turns, 0.5);
    EXPECT_LE(c.start().turns, 1.2);
    EXPECT_GE(c.start().microhenries, 0.013);
    EXPECT_LE(c.start().microhenries, 0.06);
}

TEST_P(CoilCurveCourse, RisesAllTheWay) {
    const CoilCurve& c = curve(GetParam().letter);
    double previous = c.microhenriesAt(c.start().turns);
    // The value at the start is already in previous, so the walk begins one step later. ASSERT
    // ends it at the first flat or falling step.
    for (double turns = c.start().turns + 0.01; turns <= c.end().turns; turns += 0.01) {
        const double value = c.microhenriesAt(turns);
        ASSERT_GT(value, previous) << "at " << turns << " turns";
        previous = value;
    }
}

INSTANTIATE_TEST_SUITE_P(CoilChart, CoilCurveCourse, testing::ValuesIn(table),
                         [](const testing::TestParamInfo<TableRow>& info) {
                             // Becomes the suffix of the test name, as in RisesAllTheWay/A, so
                             // letters in the table must be unique.
                             return std::string(1, info.param.letter);
                         });

TEST(CoilCurveOrder, FromTheTopDFCEBAWhereverTwoRunSideBySide) {
    constexpr char fromTheTop[] = "DFCEBA";
    for (std::size_t upper = 0; upper < 6; ++upper) {
        // Every pair is compared, not just neighbours: C ends near 6.1 turns, and beyond that only
        // a direct comparison still holds F above E.
        for (std::size_t lower = upper + 1; lower < 6; ++lower) {
            const CoilCurve& above = curve(fromTheTop[upper]);
            const CoilCurve& below = curve(fromTheTop[lower]);
            // The shared span runs from the later start to the earlier end, which keeps clamped
            // values out of the comparison. Without an overlap the loop does nothing.
            const double from = std::max(above.start().turns, below.start().turns);
            const double to = std::min(above.end().turns, below.end().turns);
            for (double turns = from; turns <= to; turns += 0.005) {
                ASSERT_GT(above.microhenriesAt(turns), below.microhenriesAt(turns))
                    << above.letter() << " above " << below.letter() << " at " << turns << " turns";
            }
        }
    }
}

TEST(CoilCurveOrder, HoldsTheSixLettersOnce) {
    std::string letters;
    for (const CoilCurve& c : coilChartCurves())
        letters += c.letter();
    // Comparing the joined letters also fixes the order of the collection, besides catching a
    // missing or doubled curve.
    EXPECT_EQ(letters, "ABCDEF");
}

TEST(CoilCurveInterpolation, HitsItsOwnPointsAndClampsOutsideItsSpan) {
    const CoilCurve c('X', {{1.0, 0.02}, {3.0, 0.05}, {5.0, 0.07}});
    EXPECT_DOUBLE_EQ(c.microhenriesAt(1.0), 0.02);
    // An inner point may pick up rounding from the interpolation, hence a small absolute
    // tolerance.
    EXPECT_NEAR(c.microhenriesAt(3.0), 0.05, 1e-15);
    EXPECT_DOUBLE_EQ(c.microhenriesAt(5.0), 0.07);
    // Left of the first point the first value holds, and right of the last point the last one.
    EXPECT_DOUBLE_EQ(c.microhenriesAt(0.2), 0.02);
    EXPECT_DOUBLE_EQ(c.microhenriesAt(9.0), 0.07);
    // Between its points it stays between them: no overshoot.
    for (double turns = 3.0; turns <= 5.0; turns += 0.05) {
        EXPECT_GE(c.microhenriesAt(turns), 0.05 - 1e-15);
        EXPECT_LE(c.microhenriesAt(turns), 0.07 + 1e-15);
    }
}

} // namespace
