/*
 * Checks the helpers that convert between the offsets stored in a TDruckerEintrag and the values
 * the setup dialog shows. dreistellig formats a value, and anzeigeFuer turns a record into shown
 * values, negating the vertical and clamping both to plus or minus 30. versatzHorizontalAus and
 * versatzVertikalAus convert shown values back, and klemmeWert clamps a value into a named range.
 */
#include "calibration/SetupWerte.h"

#include <gtest/gtest.h>

#include <limits>

namespace jurix {
namespace {

// Three characters is a minimum width, not a cut: -123 needs four and keeps them all.
TEST(SetupWerte, TextIsTheValueRightAlignedInThreeCharacters) {
    const struct {
        int wert;
        std::u16string text;
    } faelle[] = {{0, u"  0"},  {5, u"  5"},   {-5, u" -5"},  {12, u" 12"},   {-12, u"-12"},
                  {30, u" 30"}, {-30, u"-30"}, {123, u"123"}, {-123, u"-123"}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(dreistellig(fall.wert), fall.text) << fall.wert;
    }
}

// The int16 extremes show that negating and clamping still give plus or minus 30 at the limits,
// where the negation of the minimum would not fit back into an int16.
TEST(SetupWerte, StoredOffsetsAreShownWithTheVerticalNegatedAndClampedToThirty) {
    const struct {
        std::int16_t horizontal;
        std::int16_t vertikal;
        SetupAnzeige anzeige;
    } faelle[] = {
        {3, -2, {3, 2}},
        {-7, 4, {-7, -4}},
        {31, -31, {30, 30}},
        {std::numeric_limits<std::int16_t>::min(),
         std::numeric_limits<std::int16_t>::min(),
         {-30, 30}},
        {std::numeric_limits<std::int16_t>::max(),
         std::numeric_limits<std::int16_t>::max(),
         {30, -30}},
    };
    for (const auto& fall : faelle) {
        TDruckerEintrag eintrag;
        eintrag.VersatzHorizontal = fall.horizontal;
        eintrag.VersatzVertikal = fall.vertikal;
        EXPECT_EQ(anzeigeFuer(eintrag), fall.anzeige) << fall.horizontal << " " << fall.vertikal;
    }
}

// Covers all 61 × 61 pairs in the shown range; ASSERT ends the loop at the first failure instead
// of reporting thousands.
TEST(SetupWerte, ShownValuesGoBackToTheOffsetsThatCameIn) {
    for (int h = -30; h <= 30; ++h) {
        for (int v = -30; v <= 30; ++v) {
            TDruckerEintrag eintrag;
            eintrag.VersatzHorizontal = static_cast<std::int16_t>(h);
            eintrag.VersatzVertikal = static_cast<std::int16_t>(v);
            const SetupAnzeige anzeige = anzeigeFuer(eintrag);
            ASSERT_EQ(versatzHorizontalAus(anzeige), h);
            ASSERT_EQ(versatzVertikalAus(anzeige), v);
        }
    }
    // Raising the vertical field moves the print up, which is a smaller stored offset.
    EXPECT_EQ(versatzVertikalAus({0, 3}), -3);
    EXPECT_EQ(versatzHorizontalAus({3, 0}), 3);
}

// The expectations fix the design ranges at -17 to 29 across and -29 to 11 down; the extended
// range stops at -30.
TEST(SetupWerte, ValuesAreClampedIntoTheirRange) {
    EXPECT_EQ(klemmeWert(-18, EntwurfsbereichHorizontal), -17);
    EXPECT_EQ(klemmeWert(30, EntwurfsbereichHorizontal), 29);
    EXPECT_EQ(klemmeWert(-30, EntwurfsbereichVertikal), -29);
    EXPECT_EQ(klemmeWert(12, EntwurfsbereichVertikal), 11);
    EXPECT_EQ(klemmeWert(7, EntwurfsbereichVertikal), 7);
    EXPECT_EQ(klemmeWert(-31, ErweiterterBereich), -30);
}

} // namespace
} // namespace jurix
