/*
 * Tests the keys that tell whether two judges or two clubs are the same, in table-driven and
 * pairwise checks. Names are trimmed, lowercased and folded to plain letters. A club is known by
 * its id when one is given, and a judge by licence and club id, or else by names and club.
 */
#include "table/JudgeIdentity.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(JudgeIdentity, NamesFoldCaseAccentsStrokesAndSharpS) {
    struct Case {
        std::u16string_view text;
        std::u16string_view key;
        std::u16string_view withoutLostLetters;
    };
    // The third column keeps only the letters that were plain already. Every accented or stroked
    // letter and the sharp s drop out, while spaces, hyphens and "?" stay.
    const Case cases[] = {
        {u"  Groß-Öhlmann ", u"gross-ohlmann", u"gro-hlmann"},
        {u"ĹĽŹŻŸ", u"llzzy", u""},
        {u"Żółć", u"zolc", u""},
        {u"SK Güneşspor İzmir", u"sk gunesspor izmir", u"sk gnespor zmir"},
        {u"Nguyễn Thị Hằng", u"nguyen thi hang", u"nguyn th hng"},
        {u"Ștefănescu", u"stefanescu", u"tefnescu"},
        {u"M?ller", u"m?ller", u"mller"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameKey(c.text), c.key);
        EXPECT_EQ(nameKeyWithoutLostLetters(c.text), c.withoutLostLetters);
    }
}

TEST(JudgeIdentity, AClubIsItsIdElseItsName) {
    EXPECT_EQ(clubKey(u" 4711 ", u"SV Blautal"), clubKey(u"4711", u"SV Blautal 1921 e.V."));
    EXPECT_NE(clubKey(u"4711", u"SV Blautal"), clubKey(u"4712", u"SV Blautal"));
    // A blank id falls back to the folded name.
    EXPECT_EQ(clubKey(u"", u"TSV GRÜNWIESEN"), clubKey(u" ", u"tsv grunwiesen"));
    EXPECT_NE(clubKey(u"", u"SV Blautal"), clubKey(u"4711", u"SV Blautal"));
}

// German order by the name as shown; two clubs of one name by their keys, either way round.
TEST(JudgeIdentity, ClubsStandInGermanOrderOfTheirNames) {
    // Ö sorts with O in German order, ahead of P, whatever the keys.
    EXPECT_TRUE(clubLess(u"Ölbacher SV", u"2", u"Post SV", u"1"));
    EXPECT_FALSE(clubLess(u"Post SV", u"1", u"Ölbacher SV", u"2"));
    EXPECT_TRUE(clubLess(u"Post SV", u"100", u"Post SV", u"200"));
    EXPECT_FALSE(clubLess(u"Post SV", u"200", u"Post SV", u"100"));
    // Equal name and key is not less, as a strict ordering needs.
    EXPECT_FALSE(clubLess(u"Post SV", u"100", u"Post SV", u"100"));
}

TEST(JudgeIdentity, AJudgeIsHisLicenceInHisClubElseHisNamesAndClub) {
    const auto key = [](std::u16string_view licence, std::u16string_view clubId,
                        std::u16string_view family, std::u16string_view given,
                        std::u16string_view club) {
        return judgeKey(licence, clubId, family, given, club);
    };
    const std::u16string acar = key(u"KR-2022-1104", u"6031", u"Acar", u"Deniz", u"SC Lindenau");
    EXPECT_EQ(acar, key(u"kr-2022-1104", u"6031", u"ACAR-Yilmaz", u"D.", u"1. SC Lindenau"));
    EXPECT_NE(acar, key(u"KR-2022-1104", u"6032", u"Acar", u"Deniz", u"SC Lindenau"));
    const std::u16string dietz = key(u"", u"", u"Dietz", u"Ute", u"TSV Grünwiesen");
    // A licence of one blank counts as none, so the club id 9999 is ignored and the folded names
    // and club decide.
    EXPECT_EQ(dietz, key(u" ", u"9999", u"DIETZ", u"ute", u"TSV GRUNWIESEN"));
    EXPECT_NE(dietz, key(u"", u"", u"Dietz", u"Uwe", u"TSV Grünwiesen"));
}

} // namespace
} // namespace jurix
