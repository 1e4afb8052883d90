/*
 * Table tests for the three rules that turn a code into a set of qualification flags: DSV group
 * codes, DSV position codes and Lenex judge roles. Each case pairs a code with its expected flag
 * set, and expectAll runs one rule over all its cases.
 */
#include "judgefiles/JudgeQualifications.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using namespace qualification;

struct Case {
    std::u16string_view code;
    Qualifications expected;
};

// The failure label copies each UTF-16 unit into a char, which is enough for the ASCII codes used
// here.
void expectAll(Qualifications (*rule)(std::u16string_view), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(rule(c.code), c.expected) << std::string(c.code.begin(), c.code.end());
    }
}

// Only SCH grants all four flags; AUS maps to AW, WKR to itself, and an empty, unknown or
// shortened code such as KR gives no flags; " sch " shows that surrounding blanks and lower case
// are accepted.
TEST(JudgeQualifications, DsvGroups) {
    expectAll(qualificationsOfDsvGroup, {{u"WKR", WKR},
                                         {u"AUS", AW},
                                         {u"SCH", SCH | WKR | ST | AW},
                                         {u"SPR", 0},
                                         {u" sch ", SCH | WKR | ST | AW},
                                         {u"", 0},
                                         {u"KR", 0}});
}

// SCH and ASCH both grant all four flags, STA gives ST and AUS gives AW, and every timing, turn
// and finish position listed gives WKR. The helper positions from SP to ZBV give no flags, and
// lower-case "zr" still matches.
TEST(JudgeQualifications, DsvPositions) {
    expectAll(qualificationsOfDsvPosition, {{u"SCH", SCH | WKR | ST | AW},
                                            {u"ASCH", SCH | WKR | ST | AW},
                                            {u"STA", ST},
                                            {u"AUS", AW},
                                            {u"ZRO", WKR},
                                            {u"ZR", WKR},
                                            {u"ZNO", WKR},
                                            {u"ZN", WKR},
                                            {u"RZN", WKR},
                                            {u"SR", WKR},
                                            {u"WRO", WKR},
                                            {u"WR", WKR},
                                            {u"STO", WKR},
                                            {u"SP", 0},
                                            {u"SPR", 0},
                                            {u"PKF", 0},
                                            {u"WKH", 0},
                                            {u"SIB", 0},
                                            {u"SAUF", 0},
                                            {u"VER", 0},
                                            {u"ZBV", 0},
                                            {u"zr", WKR},
                                            {u"XY", 0}});
}

// REF grants all four flags and STA gives ST; the recorder roles and their C- forms give AW. The
// timing, finish and turn roles, with or without the C prefix, give WKR, while the remaining roles
// and an empty role give nothing; "tik" shows lower case matches.
TEST(JudgeQualifications, LenexRoles) {
    expectAll(qualificationsOfLenexRole, {{u"REF", SCH | WKR | ST | AW},
                                          {u"STA", ST},
                                          {u"CREC", AW},
                                          {u"REC", AW},
                                          {u"CRS", AW},
                                          {u"CR", AW},
                                          {u"JOS", WKR},
                                          {u"CTIK", WKR},
                                          {u"TIK", WKR},
                                          {u"CFIN", WKR},
                                          {u"FIN", WKR},
                                          {u"CIOT", WKR},
                                          {u"IOT", WKR},
                                          {u"OTH", 0},
                                          {u"MDR", 0},
                                          {u"TDG", 0},
                                          {u"ANN", 0},
                                          {u"FSR", 0},
                                          {u"COC", 0},
                                          {u"MED", 0},
                                          {u"", 0},
                                          {u"tik", WKR}});
}

} // namespace
} // namespace jurix
