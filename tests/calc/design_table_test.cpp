// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/design_table.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The text is used twice: as the key to look up, and as what the found row must write for itself.
struct KeyCase {
    std::string text;
    int attenuationDb;
};

class FindDesignRowOnKey : public testing::TestWithParam<KeyCase> {};

TEST_P(FindDesignRowOnKey, YieldsTheRowOfThatAttenuation) {
    const auto row = calc::findDesignRow(GetParam().text);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->attenuationDb, GetParam().attenuationDb);
    // The row's own text must equal the key, so that writing an attenuation and looking it up
    // again leads back to the same row.
    EXPECT_EQ(row->attenuationText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, FindDesignRowOnKey,
                         testing::Values(KeyCase{"35", 35}, KeyCase{"40", 40}, KeyCase{"45", 45},
                                         KeyCase{"50", 50}, KeyCase{"55", 55}, KeyCase{"60", 60},
                                         KeyCase{"65", 65}, KeyCase{"70", 70}),
                         [](const auto& info) { return "dB" + info.param.text; });

// The lookup is an exact match of text, not of value: blanks, signs, leading zeros, decimals,
// units and foreign digits must all miss, even where a number parser would read 35.
class FindDesignRowOnNearMiss : public testing::TestWithParam<std::string> {};

TEST_P(FindDesignRowOnNearMiss, YieldsNoRow) {
    EXPECT_FALSE(calc::findDesignRow(GetParam()).has_value());
}

// The text with a NUL at its end needs its explicit length; built from a plain literal it would
// stop at the NUL and become the valid key "35".
INSTANTIATE_TEST_SUITE_P(NearMisses, FindDesignRowOnNearMiss,
                         testing::Values("35 ", " 35", "035", "35.0", "35,0", "3", "75", "30", "",
                                         "\t35", "35\n", "+35", "3 5", "35dB",
                                         std::string("35\0", 3), std::string(1, '\0') + "35",
                                         "\uFF13\uFF15",   // full-width digits
                                         "\u0663\u0665")); // Arabic-Indic digits

TEST(DesignTable, SixtyDecibelRowHoldsTheMendedTrapValues) {
    const auto row = calc::findDesignRow("60");
    ASSERT_TRUE(row.has_value());
    // Both values are exact in binary, so they are compared without a tolerance.
    EXPECT_EQ(row->c4Factor, 30.5);
    EXPECT_EQ(row->c5Factor, 155.0);
}

TEST(DesignTable, KeysAndFrequencyRatiosRiseFromRowToRow) {
    const calc::DesignTable& table = calc::designTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const calc::DesignRow& row = table[i];
        SCOPED_TRACE(row.attenuationText());
        // Row 0 must be 35 and row 7 must be 70, in steps of 5 without a gap.
        EXPECT_EQ(row.attenuationDb, 35 + 5 * static_cast<int>(i));
        EXPECT_LT(row.stopbandFactor, row.notch1Factor);
        EXPECT_LT(row.notch1Factor, row.notch2Factor);
        // The first row has no predecessor, and i - 1 would wrap around for an unsigned 0.
        if (i > 0) {
            EXPECT_GT(row.stopbandFactor, table[i - 1].stopbandFactor);
            EXPECT_GT(row.notch1Factor, table[i - 1].notch1Factor);
            EXPECT_GT(row.notch2Factor, table[i - 1].notch2Factor);
        }
    }
}

} // namespace
