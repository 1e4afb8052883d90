#include "checkin/JudgeMatching.h"

#include "WrittenNames.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

// The list keeps the names as written; a scanner that cannot type their letters sends them
// without accents, and the check-in must still find the judge by his name. The licence numbers
// are left out of the scans, so that only the names can find him.
TEST(WrittenNamesMatching, NamesTypedWithoutTheirAccentsFindTheJudge) {
    const JudgeTable table = test::writtenNamesTable();
    const JudgeIndex index(table);
    struct Case {
        const char* what;
        JudgeFields judge;
        int row;
    };
    const Case cases[] = {
        {"Polish without accents",
         {u"Zolc", u"Lukasz", u"KS Wisla Krakow", u"", u"", u"WKR", u"M"},
         1},
        {"Polish as written", {u"Żółć", u"Łukasz", u"KS Wisła Kraków", u"", u"", u"WKR", u"M"}, 1},
        {"Czech without accents",
         {u"Dvorak", u"Jiri", u"Plavecky klub Usti", u"", u"", u"ST", u"M"},
         3},
        {"Turkish without dotted and dotless i",
         {u"Yilmaz", u"Sule", u"SK Gunesspor Izmir", u"", u"", u"WKR", u"W"},
         2},
        {"Vietnamese without its tone marks",
         {u"Nguyen", u"Thi Hang", u"SV Blautal 1921", u"", u"", u"AW", u"W"},
         4},
        {"Romanian without comma below and breve",
         {u"Stefanescu", u"Ioana", u"CS Dinamo Bucuresti", u"", u"", u"WKR", u"W"},
         5},
    };
    for (const Case& c : cases) {
        ScannedCode code;
        code.isJudgeCode = true;
        code.version = 3;
        code.judge = c.judge;
        EXPECT_EQ(index.find(code), c.row) << c.what;
    }
}

} // namespace
} // namespace jurix
