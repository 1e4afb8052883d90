/*
 * Checks how a JudgeIndex built once from a sample JudgeTable finds the row for a scanned judge
 * code: the row number is returned, or 0 when none fits. The cases fix the order the matching
 * follows. Licence and club ID together win over changed names, and a licence alone decides when
 * the club ID differs. Names are compared without letter case or accents, and a code flagged with
 * lost letters still matches when letters are missing or arrive as question marks. A code without
 * names or without its judge flag finds nobody.
 */
#include "checkin/JudgeMatching.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

// Familienname, Vorname, Verein, Vereins-ID, Lizenz-Nr, WKR, ST, AW, SCH, FW, MWD
JudgeTable sampleTable() {
    // The rows count from 1 in the order written, so Müller is 1, Keller 3 and the nameless row 5.
    return test::tableOf({
        {u"Müller", u"Jürgen", u"SV Nord", u"45", u"123", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"M"},
        {u"Brandstätter", u"Anna", u"SC Süd", u"77", u"900", u"nein", u"ja", u"nein", u"nein",
         u"nein", u"W"},
        // The same licence number in another club: licence and club ID together tell them apart.
        {u"Keller", u"Ina", u"TSV Ost", u"12", u"900", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"W"},
        {u"Čermák", u"Łukasz", u"SV Ählen", u"", u"", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"M"},
        {u"", u"", u"Ohne Namen", u"", u"", u"ja", u"nein", u"nein", u"nein", u"nein", u"M"},
    });
}

// Wraps the fields in a version 3 code marked as a judge code; lettersLost tells the index that
// some letters may be missing or replaced.
ScannedCode codeOf(JudgeFields judge, bool lettersLost = false) {
    ScannedCode code;
    code.isJudgeCode = true;
    code.version = 3;
    code.judge = std::move(judge);
    code.lettersLost = lettersLost;
    return code;
}

struct MatchCase {
    const char* what;
    JudgeFields judge;
    bool lettersLost;
    // The expected 1-based table row; 0 means no row may be found.
    int row;
};

TEST(JudgeMatching, FindsTheJudgeTheWayTheIssueOrders) {
    const JudgeTable table = sampleTable();
    const JudgeIndex index(table);
    const MatchCase cases[] = {
        {"licence and club ID",
         {u"Müller", u"Jürgen", u"SV Nord", u"123", u"45", u"WKR", u"M"},
         false,
         1},
        {"licence and club ID win over a changed name",
         {u"Mueller", u"J.", u"SV Nord", u"123", u"45", u"WKR", u"M"},
         false,
         1},
        {"one licence in two clubs", {u"X", u"Y", u"Z", u"900", u"12", u"", u""}, false, 3},
        {"names without letter case and accents",
         {u"CERMAK", u"lukasz", u"sv ahlen", u"", u"", u"WKR", u"M"},
         false,
         4},
        {"letters the scanner could not type",
         {u"Mller", u"Jrgen", u"SV Nord", u"", u"", u"WKR", u"M"},
         true,
         1},
        {"lost letters arriving as question marks",
         {u"Brandst?tter", u"Anna", u"SC S?d", u"", u"", u"ST", u"W"},
         true,
         2},
        {"licence alone when the club ID differs",
         {u"Muller", u"Jurgen", u"Anderer Verein", u"123", u"99", u"", u""},
         false,
         1},
        {"unknown judge", {u"Neu", u"Nina", u"SV Nord", u"555", u"45", u"WKR", u"W"}, false, 0},
        {"a code without names finds no nameless row",
         {u"", u"", u"Ohne Namen", u"", u"", u"WKR", u"M"},
         false,
         0},
    };
    for (const MatchCase& c : cases) {
        // The case name is printed with a failure, so the broken rule can be seen without counting
        // array positions.
        EXPECT_EQ(index.find(codeOf(c.judge, c.lettersLost)), c.row) << c.what;
    }
}

TEST(JudgeMatching, NoCodeFindsNobody) {
    const JudgeTable table = sampleTable();
    // Only a surname is set and isJudgeCode is never set to true, so even the Müller of row 1 must
    // not be found.
    ScannedCode garbage;
    garbage.judge.familienname = u"Müller";
    EXPECT_EQ(JudgeIndex(table).find(garbage), 0);
}

} // namespace
} // namespace jurix
