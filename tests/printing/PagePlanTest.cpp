/*
 * Checks the sheet formats and the page plan. These cover applying a format to a PrintState,
 * bounding the start label when the format changes, the millimetre origin of each label, and
 * planPages. planPages turns a start label, a club-break flag and the club of each printed row
 * into one LabelPlace of page, row and column per label. Labels fill a sheet row by row, left
 * column first. A full sheet, or a change of club when the flag is set, starts the next page at
 * its first label.
 */
#include "printing/PagePlan.h"
#include "printing/SheetFormat.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

// Each case starts from a fresh PrintState that holds only the chosen format.
PrintState stateFor(int format) {
    PrintState state;
    applySheetFormat(state, SheetFormats[format]);
    return state;
}

std::vector<std::string> clubs(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

std::vector<std::string> sameClub(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "SV Beispiel");
}

TEST(SheetFormats, HoldTheirValues) {
    const SheetFormat& avery = SheetFormats[FormatAvery];
    EXPECT_EQ(avery.text, u" AVERY Zweckform 3659");
    // AVERY has 12 labels a sheet and HERMA 14: the counts that bound the start labels and pages
    // below.
    EXPECT_EQ(avery.columnsPerSheet * avery.rowsPerSheet, 12);
    const SheetFormat& herma = SheetFormats[FormatHerma];
    EXPECT_EQ(herma.text, u" HERMA 4678 / 5076 / 8635");
    EXPECT_EQ(herma.columnsPerSheet * herma.rowsPerSheet, 14);
}

TEST(SheetFormats, ChangeBoundsTheStartLabel) {
    struct Case {
        int entry;
        int start;
        StartLabel expected;
    };
    const Case cases[] = {
        {FormatAvery, 14, {12, 12}}, {FormatAvery, 5, {12, 5}},   {FormatHerma, 12, {14, 12}},
        {FormatHerma, 14, {14, 14}}, {FormatAvery, 12, {12, 12}},
    };
    for (const Case& c : cases) {
        // The maximum is the format's label count. A start label above it is lowered to it; one
        // within it is kept.
        const StartLabel result = startLabelAfterFormatChange(c.entry, c.start);
        EXPECT_EQ(result.maximum, c.expected.maximum) << c.entry << " " << c.start;
        EXPECT_EQ(result.value, c.expected.value) << c.entry << " " << c.start;
    }
}

TEST(LabelOrigins, OfSheetPositions) {
    struct Case {
        int format;
        int label;
        double x;
        double y;
    };
    const Case cases[] = {
        {FormatAvery, 1, 8.0, 21.6},     {FormatAvery, 2, 105.0, 21.6},
        {FormatAvery, 12, 105.0, 233.1}, {FormatHerma, 1, 4.0, 14.0},
        {FormatHerma, 14, 105.6, 242.6},
    };
    // Worked: AVERY label 2 is one 97 mm column right of 8.0, and label 12 lies five 42.3 mm rows
    // below 21.6, at 233.1. HERMA label 14 lies at 4.0 + 101.6 across and 14.0 + 6 × 38.1 down.
    for (const Case& c : cases) {
        PrintState state = stateFor(c.format);
        setStartLabel(state, c.label);
        std::string altVerein(NoClub);
        advanceLabel(state, false, "", altVerein);
        computeLabelPosition(state);
        EXPECT_NEAR(state.labelLeft, c.x, 1e-9) << c.format << " label " << c.label;
        EXPECT_NEAR(state.labelTop, c.y, 1e-9) << c.format << " label " << c.label;
    }
}

TEST(PagePlan, StartLabelsLandOnTheirPlace) {
    struct Case {
        int format;
        int start;
        LabelPlace first;
    };
    // Start label n sits in row (n + 1) / 2 and column 2 − n % 2 of page 1. For example, 12 gives
    // row 6, column 2, and 13 gives row 7, column 1.
    const Case cases[] = {
        {FormatAvery, 1, {1, 1, 1}},  {FormatAvery, 2, {1, 1, 2}},  {FormatAvery, 3, {1, 2, 1}},
        {FormatAvery, 12, {1, 6, 2}}, {FormatHerma, 13, {1, 7, 1}}, {FormatHerma, 14, {1, 7, 2}},
    };
    for (const Case& c : cases) {
        const auto plan = planPages(stateFor(c.format), c.start, false, sameClub(1));
        EXPECT_EQ(plan.front(), c.first) << c.format << " start " << c.start;
    }
}

TEST(PagePlan, FullSheetsBreakToLabelOne) {
    const auto avery = planPages(stateFor(FormatAvery), 12, false, sameClub(3));
    // Starting on the last label, the second label already opens page 2 at its first place.
    EXPECT_EQ(avery, (std::vector<LabelPlace>{{1, 6, 2}, {2, 1, 1}, {2, 1, 2}}));

    const auto herma = planPages(stateFor(FormatHerma), 14, false, sameClub(2));
    EXPECT_EQ(herma, (std::vector<LabelPlace>{{1, 7, 2}, {2, 1, 1}}));

    // 1,000 judges on AVERY sheets from label 1: 84 pages, the last with four labels.
    const auto thousand = planPages(stateFor(FormatAvery), 1, false, sameClub(1000));
    // 83 full pages take 996 judges; the last four fill rows 1 and 2 of page 84.
    EXPECT_EQ(thousand.back(), (LabelPlace{84, 2, 2}));
    // Index 12, the 13th label, is the first on page 2.
    EXPECT_EQ(thousand[12], (LabelPlace{2, 1, 1}));
}

TEST(PagePlan, WithoutClubBreakClubsDoNotMatter) {
    const auto plan = planPages(stateFor(FormatAvery), 1, false, clubs({"A", "B", "A", "C", "C"}));
    EXPECT_EQ(plan,
              (std::vector<LabelPlace>{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 3, 1}}));
}

TEST(PagePlan, ClubChangesBreakThePage) {
    // The first label never breaks; a club that comes back starts a new page again; rows of one
    // club that follow each other share a sheet.
    const auto plan = planPages(stateFor(FormatAvery), 5, true,
                                clubs({"SV A", "SV A", "SV A", "SV B", "SV A", "SV A"}));
    // From start 5, the three SV A labels fill row 3 and the left of row 4. SV B opens page 2, and
    // SV A coming back opens page 3.
    EXPECT_EQ(plan, (std::vector<LabelPlace>{
                        {1, 3, 1}, {1, 3, 2}, {1, 4, 1}, {2, 1, 1}, {3, 1, 1}, {3, 1, 2}}));
}

TEST(PagePlan, ClubComparisonIsExact) {
    const auto plan =
        planPages(stateFor(FormatAvery), 1, true, clubs({"SV A", "sv a", "SV A ", "SV A "}));
    // Letter case and a trailing blank each count as a different club; the two identical last
    // clubs share page 3.
    EXPECT_EQ(plan, (std::vector<LabelPlace>{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {3, 1, 2}}));
}

TEST(PagePlan, ClubChangeRightAfterAFullSheetBreaksOnce) {
    std::vector<std::string> vereine = sameClub(12);
    vereine.push_back("TSV Anders");
    const auto plan = planPages(stateFor(FormatAvery), 1, true, vereine);
    // The 13th label opens page 2 because the sheet is full, and its new club adds no further
    // page.
    EXPECT_EQ(plan[11], (LabelPlace{1, 6, 2}));
    EXPECT_EQ(plan[12], (LabelPlace{2, 1, 1}));
}

TEST(PagePlan, AHashClubSuppressesTheNextBreak) {
    // "#" is also the mark for "nothing printed yet", so the label after it never breaks.
    const auto plan = planPages(stateFor(FormatAvery), 1, true, clubs({"SV A", "#", "SV B"}));
    // SV B does not break after "#" and shares page 2 with it.
    EXPECT_EQ(plan, (std::vector<LabelPlace>{{1, 1, 1}, {2, 1, 1}, {2, 1, 2}}));
}

} // namespace
} // namespace jurix
