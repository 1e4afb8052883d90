#include "checkin/JudgeFields.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

// A judge with letters outside ASCII.
const JudgeFields Judge{u"Brandstätter", u"Yvonne", u"SV Würzburg 05", u"12-345/6'7", u"4711",
                        u"WKR ST",       u"W"};

TEST(JudgeFields, RowToFieldsAndBack) {
    TableRow row = newRow(7);
    row[col::Familienname] = u" Brandstätter ";
    row[col::Vorname] = u"Yvonne";
    row[col::Verein] = u"SV Würzburg 05";
    row[col::VereinsId] = u"4711";
    row[col::LizenzNr] = u"12-345/6'7";
    row[col::WKR] = Ja;
    row[col::ST] = Ja;
    row[col::MWD] = u"W";
    EXPECT_EQ(judgeFieldsOf(row), Judge);

    row[col::Familienname] = u"Brandstätter";
    EXPECT_EQ(rowOf(Judge, 7), row);
    EXPECT_EQ(judgeFieldsOf(rowOf(Judge, 1)), Judge);
}

TEST(JudgeFields, QualificationsByWholeWords) {
    JudgeFields judge;
    judge.qualifikationen = u"WKR ST AW SCH FW";
    const auto all = rowOf(judge, 1);
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        EXPECT_EQ(all[static_cast<std::size_t>(c)], Ja);
    }
    EXPECT_EQ(judgeFieldsOf(all).qualifikationen, judge.qualifikationen);

    // "SCHW" is no word of the list, "S" neither: nothing but AW.
    judge.qualifikationen = u"SCHW S AW";
    const auto some = rowOf(judge, 1);
    EXPECT_EQ(judgeFieldsOf(some).qualifikationen, u"AW");
    EXPECT_TRUE(judgeFieldsOf(newRow(1)).qualifikationen.empty());
}

} // namespace
} // namespace jurix
