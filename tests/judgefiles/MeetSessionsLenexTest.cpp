/*
 * Tests readMeetSessions on Lenex files, plain .lef XML and zipped .lxf, through the fixtures and
 * through test::sessionsOf on generated XML. lenex and meet build the document around SESSION
 * elements, so each case writes only what it tests. Sessions are sorted by number with the first
 * of a number kept, dates come out as DD.MM.YYYY and times as HH:MM, and anything unreadable is
 * left empty. Files without numbered sessions, broken or cut-off XML and an archive without a .lef
 * are refused with the sentence from test::refusalOf.
 */
#include "MeetSessionCases.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::refusalOf;
using test::Sessions;
using test::sessionsOf;

const std::string Fixtures = JURIX_FIXTURES;

// Wraps meets in a LENEX 3.0 root with an XML declaration; the declaration ends the first line,
// which the cut-off case relies on.
std::string lenex(const std::string& meets) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS>" + meets +
           "</MEETS></LENEX>\n";
}

// One MEET with its SESSIONS; sessions written outside it do not count.
std::string meet(const std::string& sessions) {
    return "<MEET name=\"M\"><SESSIONS>" + sessions + "</SESSIONS></MEET>";
}

// The third session has no daytime and so no time; the .lef and .lxf fixtures of a pair give the
// same sessions.
TEST(MeetSessionsLenex, ReadsTheSessionsOfTheLenexFixtures) {
    const Sessions named = {{1, u"08.11.2025", u"09:00", u"Samstag Vormittag"},
                            {2, u"08.11.2025", u"14:00", u"Samstag Nachmittag"},
                            {3, u"09.11.2025", u"", u"Sonntag – Finals"}};
    test::expectFixtureSessions({
        {"abschnitte.lef", named},
        {"abschnitte.lxf", named},
        {"meldung.lef", {{1, u"07.06.2025", u"", u""}, {2, u"07.06.2025", u"", u""}}},
        {"meldung.lxf", {{1, u"07.06.2025", u"", u""}, {2, u"07.06.2025", u"", u""}}},
    });
}

// Trace: both meets give a session 2 and the first meet's 14:00 one is kept; "08.11.2025" is not
// in the file's date shape and gives no date; "9:30:00" becomes "09:30"; the name's entities are
// decoded and its line break and outer blanks become single spaces; SESSION 4 nested in 3 and
// SESSION 5 outside any MEET are left out.
TEST(MeetSessionsLenex, TakesSessionsAsFilesWriteThem) {
    test::expectSessions(
        {
            {"two meets: each number once, the first kept",
             lenex(meet("<SESSION number=\"2\" date=\"2025-11-08\" daytime=\"14:00\"/>") +
                   meet("<SESSION number=\"2\" date=\"2025-11-09\"/>"
                        "<SESSION number=\"1\" date=\"2025-11-09\"/>")),
             {{1, u"09.11.2025", u"", u""}, {2, u"08.11.2025", u"14:00", u""}}},
            {"times with seconds, dates and times the file gets wrong, names with line breaks",
             lenex(meet("<SESSION number=\"1\" date=\"08.11.2025\" daytime=\"9:30:00\" "
                        "name=\" Vorl&#228;ufe&#10;Teil 1 \"/>"
                        "<SESSION number=\"2\" date=\"2025-11-08\" daytime=\"14 Uhr\"/>")),
             {{1, u"", u"09:30", u"Vorläufe Teil 1"}, {2, u"08.11.2025", u"", u""}}},
            {"sessions without a number, or not of a meet, left out",
             lenex(meet("<SESSION date=\"2025-11-08\"/><SESSION number=\"x\"/>"
                        "<SESSION number=\"3\"><SESSION number=\"4\"/></SESSION>") +
                   "<SESSION number=\"5\"/>"),
             {{3, u"", u"", u""}}},
        },
        "meet.lef");
}

// Cutting the generated file at byte 90 ends it inside the second line, which the message names.
TEST(MeetSessionsLenex, RefusesWhatIsNoLenexFileWithSessions) {
    const std::pair<std::string, std::string> cases[] = {
        {lenex("<MEET name=\"M\"><SESSIONS/></MEET>"),
         "Die Datei ist eine Lenex-Datei ohne Abschnitte (keine SESSION-Einträge mit einer "
         "Nummer)."},
        {test::readBytes(Fixtures + "/kaputt.lef"),
         "Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile 9."},
        {lenex(meet("<SESSION number=\"1\"/>")).substr(0, 90),
         "Die Lenex-Datei ist unvollständig: Sie bricht in Zeile 2 ab."},
        {test::readBytes(Fixtures + "/ohne_lef.lxf"),
         "Das ZIP-Archiv enthält keine Lenex-Datei (.lef)."},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_EQ(refusalOf(file, "meet.lef"), message) << file;
    }
}

} // namespace
} // namespace jurix
