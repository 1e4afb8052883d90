#include "checkin/ScannedCode.h"
#include "checkin/JudgeFields.h"
#include "checkin/KeyboardLayouts.h"
#include "checkin/ShownText.h"
#include "shared/AnsiText.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jurix {
namespace {

using keyboard::germanLayout;
using keyboard::typedAcross;
using keyboard::usLayout;

// A judge whose code needs every repair: letters outside ASCII, a Y, and the punctuation the
// two layouts put elsewhere.
const JudgeFields Judge{u"Brandstätter", u"Yvonne", u"SV Würzburg 05", u"12-345/6'7", u"4711",
                        u"WKR ST",       u"W"};
// The same judge after a US scanner dropped what it has no key for.
const JudgeFields JudgeWithoutUmlauts{
    u"Brandsttter", u"Yvonne", u"SV Wrzburg 05", u"12-345/6'7", u"4711", u"WKR ST", u"W"};

const std::u16string Payload =
    u"KAMPFRICHTER;3;Brandstätter;Yvonne;SV Würzburg 05;12-345/6'7;4711;WKR ST;W;#;";

// What a scanner that hands on UTF-8 bytes one by one as Windows-1252 characters types.
std::u16string asAnsi(std::u16string_view text) {
    return fromAnsi(toUtf8(text));
}

struct Case {
    const char* name;
    std::u16string line;
    bool isJudgeCode;
    int version;
    JudgeFields judge;
    LayoutMismatch layout;
    bool encodingRepaired;
    bool lettersLost;
};

std::vector<Case> cases() {
    using enum LayoutMismatch;
    return {
        {"plain", Payload, true, 3, Judge, None, false, false},
        {"mark as U+FEFF", u"\uFEFF" + Payload, true, 3, Judge, None, false, false},
        {"mark as Windows-1252", u"ï»¿" + Payload, true, 3, Judge, None, false, false},
        {"symbology identifier", u"]Q1" + Payload, true, 3, Judge, None, false, false},
        {"Enter kept", Payload + u"\r\n", true, 3, Judge, None, false, false},
        {"UTF-8 as Windows-1252", asAnsi(Payload), true, 3, Judge, None, true, false},
        {"UTF-8 and mark as Windows-1252", asAnsi(u"\uFEFF" + Payload), true, 3, Judge, None, true,
         false},
        {"mojibake by hand",
         u"KAMPFRICHTER;3;BrandstÃ¤tter;Yvonne;SV WÃ¼rzburg 05;12-345/6'7;"
         u"4711;WKR ST;W;#;",
         true, 3, Judge, None, true, false},
        {"US scanner, German computer", typedAcross(Payload, usLayout(), germanLayout()), true, 3,
         JudgeWithoutUmlauts, UsScannerOnGermanLayout, false, true},
        {"US scanner, German computer, by hand",
         u"KAMPFRICHTERö3öMazeröZvonneöSV Bazern 1860ö12ß345-6ä7ö4711öWKR STöMö§ö",
         true,
         3,
         {u"Mayer", u"Yvonne", u"SV Bayern 1860", u"12-345/6'7", u"4711", u"WKR ST", u"M"},
         UsScannerOnGermanLayout,
         false,
         true},
        {"German scanner, US computer", typedAcross(Payload, germanLayout(), usLayout()), true, 3,
         Judge, GermanScannerOnUsLayout, false, true},
        {"German scanner, US computer, by hand",
         u"KAMPFRICHTER<3<M[ller<J;rg<SV Wei-enfels<Gr'fe/1<4711<ST AW<M<\\<",
         true,
         3,
         {u"Müller", u"Jörg", u"SV Weißenfels", u"Gräfe-1", u"4711", u"ST AW", u"M"},
         GermanScannerOnUsLayout,
         false,
         true},
        {"another version",
         u"KAMPFRICHTER;2;Meier;Anna;SV Aue;77;88;SCH;W;#;",
         true,
         2,
         {u"Meier", u"Anna", u"SV Aue", u"77", u"88", u"SCH", u"W"},
         None,
         false,
         false},
        {"another version, fewer fields",
         u"KAMPFRICHTER;12;Meier;Anna",
         true,
         12,
         {u"Meier", u"Anna", {}, {}, {}, {}, {}},
         None,
         false,
         false},
        {"garbage", u"4006381333931", false, 0, {}, None, false, false},
        {"marker further in",
         u"https://x.de/KAMPFRICHTER;3;Meier;",
         false,
         0,
         {},
         None,
         false,
         false},
        {"no version", u"KAMPFRICHTER;drei;Meier;Anna", false, 0, {}, None, false, false},
        {"version 0", u"KAMPFRICHTER;0;Meier;Anna", false, 0, {}, None, false, false},
        {"marker alone", u"KAMPFRICHTER;", false, 0, {}, None, false, false},
        {"other separator", u"KAMPFRICHTER,3,Meier", false, 0, {}, None, false, false},
        {"empty", u"", false, 0, {}, None, false, false},
    };
}

TEST(ScannedCode, ReadsWhatTheScannerTyped) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto code = readScannedLine(c.line);
        EXPECT_EQ(code.isJudgeCode, c.isJudgeCode);
        EXPECT_EQ(code.version, c.version);
        EXPECT_EQ(code.judge, c.judge);
        EXPECT_EQ(code.layout, c.layout);
        EXPECT_EQ(code.encodingRepaired, c.encodingRepaired);
        EXPECT_EQ(code.lettersLost, c.lettersLost);
        EXPECT_EQ(code.arrived, c.line);
    }
}

TEST(ScannedCode, LineLongerThanAnyCodeIsNone) {
    // The longest line a code can hold still counts; one character more does not.
    std::u16string longest = Payload;
    longest.insert(longest.find(u"Yvonne"), LongestCode - Payload.size(), u'x');
    ASSERT_EQ(longest.size(), LongestCode);
    EXPECT_TRUE(readScannedLine(longest).isJudgeCode);

    const auto code = readScannedLine(longest + u"x");
    EXPECT_FALSE(code.isJudgeCode);
    EXPECT_EQ(code.version, 0);
    EXPECT_EQ(code.arrived, longest);
}

// A line cut at the longest code keeps whole characters: an emoji is two code units, and its
// first half alone would reach the journal as U+FFFD instead of what arrived.
TEST(ScannedCode, ALongLineIsCutAtACharactersEnd) {
    const std::u16string emoji = u"\U0001F3CA";
    const std::pair<std::size_t, std::u16string> cases[] = {
        // a's before the emoji, and what is kept of the line
        {LongestCode - 1, std::u16string(LongestCode - 1, u'a')},
        {LongestCode - 2, std::u16string(LongestCode - 2, u'a') + emoji},
    };
    for (const auto& [letters, kept] : cases) {
        const ScannedCode code = readScannedLine(std::u16string(letters, u'a') + emoji + u"b");
        EXPECT_FALSE(code.isJudgeCode);
        EXPECT_EQ(code.arrived, kept) << letters;
        EXPECT_EQ(decodeUtf8(toUtf8(code.arrived)), kept) << letters;
    }
    EXPECT_EQ(leadingUnits(u"ab", 5), u"ab");
    EXPECT_EQ(leadingUnits(emoji, 1), u"");
}

// What a code brings is shown, on a terminal as in the window, with its control characters
// written out: a carriage return and an escape sequence must not overwrite the answer, nor a
// line break split it. A backslash stays as it was.
TEST(ScannedCode, ControlCharactersAreShownWrittenOut) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"\r\x1B[2Kangemeldet", u"\\r\\x1B[2Kangemeldet"},
        {u"zwei\nZeilen\t", u"zwei\\nZeilen\\t"},
        {u"C1\x85 DEL\x7F NUL", u"C1\\x85 DEL\\x7F NUL"},
        {std::u16string(u"\0", 1), u"\\x00"},
        {u"Absatz\u2029Zeile\u2028", u"Absatz\\u2029Zeile\\u2028"},
        {u"Müller\\Meier – Öztürk €", u"Müller\\Meier – Öztürk €"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(shownText(text), shown);
    }
    JudgeFields judge{u"A\rB", u"C", u"\x1B", u"", u"", u"", u""};
    EXPECT_EQ(shownFields(judge).familienname, u"A\\rB");
    EXPECT_EQ(shownFields(judge).verein, u"\\x1B");
}

TEST(ScannedCode, TellsWhichWayTheLayoutsDiffer) {
    EXPECT_TRUE(layoutMismatchText(LayoutMismatch::None).empty());
    const auto us = layoutMismatchText(LayoutMismatch::UsScannerOnGermanLayout);
    const auto german = layoutMismatchText(LayoutMismatch::GermanScannerOnUsLayout);
    EXPECT_EQ(us.substr(0, us.find(u',')), u"Der Scanner ist auf eine US-Tastatur eingestellt");
    EXPECT_EQ(german.substr(0, german.find(u',')),
              u"Der Scanner ist auf eine deutsche Tastatur eingestellt");
}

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
    judge.qualifications = u"WKR ST AW SCH FW";
    const auto all = rowOf(judge, 1);
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        EXPECT_EQ(all[static_cast<std::size_t>(c)], Ja);
    }
    EXPECT_EQ(judgeFieldsOf(all).qualifications, judge.qualifications);

    // "SCHW" is no word of the list, "S" neither: nothing but AW.
    judge.qualifications = u"SCHW S AW";
    const auto some = rowOf(judge, 1);
    EXPECT_EQ(judgeFieldsOf(some).qualifications, u"AW");
    EXPECT_TRUE(judgeFieldsOf(newRow(1)).qualifications.empty());
}

} // namespace
} // namespace jurix
