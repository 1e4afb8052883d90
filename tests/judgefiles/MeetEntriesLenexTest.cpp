/*
 * Tests readMeetEntries on Lenex files: the meet's name, nation, city and sessions, per club the
 * starts and judges counted per session, the swimmers with their sessions, and the warnings and
 * refusals. Most checks compare text lines built from the result, so a mismatch shows as a
 * readable line, and files can be given as a name with its bytes through expectEntries and
 * entriesRefusal.
 */
#include "MeetEntryCases.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::meetFixture;
using test::readBytes;

const std::string Fixtures = JURIX_FIXTURES;

TEST(MeetEntriesLenex, CountsEntriesPerClubAndSession) {
    LocalTextFiles files;
    const MeetEntries entries = readMeetEntries(files, {meetFixture("meldungen.lef")});
    EXPECT_EQ(entries.meetName, u"Internationales Pfingstschwimmen");
    EXPECT_EQ(entries.meetNation, u"GER");
    // Each session is compared by number, date, start time and name.
    EXPECT_EQ(entries.sessions, (test::Sessions{{1, u"07.06.2025", u"09:00", u"Samstag Vormittag"},
                                                {2, u"07.06.2025", u"15:00", u"Samstag Nachmittag"},
                                                {3, u"08.06.2025", u"09:00", u"Sonntag"}}));
    // A relay's entry is one start; an official with two roles in a session is one judge; the
    // third session has judges but no starts.
    EXPECT_EQ(test::clubLines(entries),
              (std::vector<std::string>{
                  "SV Blautal 1921 | 4711 | GER | Starts 1:4 2:1 | Kampfrichter 1:2 2:1 3:1",
                  "Zwemclub De Dolfijn | ZCD | NED | Starts 1:1 2:1 | Kampfrichter 1:1",
                  "Schwimmfreunde Ostheim | 6031 |  | Starts 1:1 2:1 | Kampfrichter"}));
    // This file is expected to read without a single warning.
    EXPECT_EQ(test::warningsOf(entries), std::vector<std::string>());
}

// Only athletes with an ENTRY swim: results and relay teams name no swimmer here.
TEST(MeetEntriesLenex, NamesEachAthleteWithTheSessionsOfHisEntries) {
    LocalTextFiles files;
    const MeetEntries entries = readMeetEntries(files, {meetFixture("meldungen.lef")});
    EXPECT_EQ(entries.meetCity, u"Grünwiesen");
    EXPECT_EQ(
        test::swimmerLines(entries),
        (std::vector<std::string>{"Adam, Ida | SV Blautal 1921 | 1 2 | meldungen.lef",
                                  "Berger, Tom | SV Blautal 1921 | 1 | meldungen.lef",
                                  "Jansen, Daan | Zwemclub De Dolfijn | 1 2 | meldungen.lef",
                                  "Engel, Lea | Schwimmfreunde Ostheim | 2 | meldungen.lef"}));

    // Of three athletes only "van der Meer" swims: the name prefix goes before the last name,
    // "Nur" has results but no entry, and "Fremd" is entered only for event 9, which no session
    // holds.
    const MeetEntries prefixed = test::entriesOf(
        {{"m.lef",
          "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\">"
          "<EVENTS><EVENT eventid=\"1\"/></EVENTS></SESSION></SESSIONS><CLUBS>"
          "<CLUB name=\"TSV Nord\"><ATHLETES>"
          "<ATHLETE nameprefix=\"van der\" lastname=\"Meer\" firstname=\"Sem\"><ENTRIES>"
          "<ENTRY eventid=\"1\"/></ENTRIES></ATHLETE>"
          "<ATHLETE lastname=\"Nur\" firstname=\"Ergebnis\"><RESULTS><RESULT eventid=\"1\"/>"
          "</RESULTS></ATHLETE>"
          "<ATHLETE lastname=\"Fremd\" firstname=\"Ole\"><ENTRIES><ENTRY eventid=\"9\"/>"
          "</ENTRIES></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>"}});
    EXPECT_EQ(test::swimmerLines(prefixed),
              (std::vector<std::string>{"van der Meer, Sem | TSV Nord | 1 | m.lef"}));
}

// Where a file has results but no entries the results count as starts; where an athlete has both,
// only the entries count, so two results and one entry in session 1 give "1:1". An entry to an
// unknown event is warned about rather than counted, and an archive holding only officials
// promises judges but warns that it counts no starts.
TEST(MeetEntriesLenex, CountsResultsWhereNoEntriesAre) {
    test::expectEntries({
        {"a results file",
         {{"ergebnisse.lef", readBytes(meetFixture("ergebnisse.lef"))}},
         {"SV Blautal 1921 | 4711 | GER | Starts 1:2 2:1 | Kampfrichter"},
         {},
         {1, 2}},
        {"entries beside results count alone; an entry to an event no session holds",
         {{"beides.lef",
           "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\">"
           "<EVENTS><EVENT eventid=\"1\"/></EVENTS></SESSION></SESSIONS><CLUBS>"
           "<CLUB name=\"TSV Nord\"><ATHLETES><ATHLETE><ENTRIES><ENTRY eventid=\"1\"/>"
           "<ENTRY eventid=\"9\"/></ENTRIES><RESULTS><RESULT eventid=\"1\"/>"
           "<RESULT eventid=\"1\"/></RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS></MEET>"
           "</MEETS></LENEX>"}},
         {"TSV Nord |  |  | Starts 1:1 | Kampfrichter"},
         {"Die Datei \"beides.lef\" enthält Meldungen zu Wettkämpfen ohne bekannten Abschnitt; "
          "nicht gezählt: 1."},
         {1}},
        {"a zipped file of officials only: judges promised, no starts",
         {{"meldung.lxf", readBytes(Fixtures + "/meldung.lxf")}},
         {"SV Blautal 1921 | 4711 | GER | Starts | Kampfrichter 1:2 2:1",
          "Zwemclub De Dolfijn | ZCD | NED | Starts | Kampfrichter 1:2 2:1",
          "Schwimmfreunde Ostheim | 6031 | GER | Starts | Kampfrichter 2:1"},
         {"Die Datei \"meldung.lxf\" ist eine Lenex-Datei ohne Meldungen und ohne Ergebnisse "
          "(keine ENTRY- oder RESULT-Einträge); sie zählt keine Starts."},
         {1, 2}},
    });
}

// One broken file refuses the whole read even beside a good one, and the message is prefixed with
// the broken file's name.
TEST(MeetEntriesLenex, RefusesABrokenFileByItsName) {
    EXPECT_EQ(test::entriesRefusal({{"meldungen.lef", readBytes(meetFixture("meldungen.lef"))},
                                    {"kaputt.lef", readBytes(Fixtures + "/kaputt.lef")}}),
              "Datei \"kaputt.lef\": Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile 9.");
}

} // namespace
} // namespace jurix
