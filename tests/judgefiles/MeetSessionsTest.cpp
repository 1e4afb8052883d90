/*
 * Tests readMeetSessions on DSV files together with the sessionTime and sessionDate helpers that
 * shape each session's time and date. Cases are built from the Definitions header, one Events line
 * and the End mark, so each varies only its ABSCHNITT lines. Sessions are sorted by number with
 * the first line of a number kept; an unreadable date or time becomes empty, and a line without a
 * positive number is dropped. Files without numbered sessions or of an unknown kind are refused, a
 * file broken off before all sessions are read is refused, and a file that cannot be read whole
 * throws FileError.
 */
#include "MeetSessionCases.h"
#include "TempFolder.h"

#include "judgefiles/MeetSessionReaders.h"
#include "shared/FileError.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::refusalOf;
using test::Sessions;
using test::sessionsOf;

const std::string Fixtures = JURIX_FIXTURES;

const std::string Definitions = "FORMAT:Wettkampfdefinitionsliste;7;\n";
// One event, so that the ABSCHNITT lines are followed by more than the end mark.
const std::string Events = "WETTKAMPF:1;V;1;;100;F;GL;M;SW;;;\n";
const std::string End = "DATEIENDE\n";

// The fixtures include both lists that define sessions and entry and judge lists that name them.
TEST(MeetSessions, ReadsTheSessionsOfTheDsvFixtures) {
    test::expectFixtureSessions({
        {"abschnitte.dsv7",
         {{1, u"08.11.2025", u"07:45", u""},
          {2, u"08.11.2025", u"13:30", u""},
          {3, u"09.11.2025", u"09:00", u""}}},
        {"wettkampfdefinition.dsv7", {{1, u"12.04.2025", u"08:00", u""}}},
        {"meldung_verein.dsv7", {{1, u"12.04.2025", u"08:00", u""}}},
        {"kampfgericht.dsv7",
         {{1, u"10.05.2025", u"09:00", u""}, {2, u"10.05.2025", u"14:00", u""}}},
    });
}

// Trace of the first case: session 3 appears twice and its first line, dated 09.11.2025, wins; the
// result is sorted 1, 3. In the second, "9:05" pads to "09:05" while flag J marks a time relative
// to the session before, which gives no time. In the third, "8.1.2025" pads to "08.01.2025", the
// ISO and day-32 dates become empty, and numbers "A", "0" and "" drop the line. A file cut off
// after its sessions is still taken, and lines after DATEIENDE are ignored.
TEST(MeetSessions, TakesDsvSessionsAsRealFilesWriteThem) {
    test::expectSessions(
        {
            {"sorted by number, the first line of a number kept",
             Definitions +
                 "ABSCHNITT:3;09.11.2025;;;09:00;\nABSCHNITT:1;08.11.2025;;;09:00;\n"
                 "ABSCHNITT:3;10.11.2025;;;10:00;\n" +
                 Events + End,
             {{1, u"08.11.2025", u"09:00", u""}, {3, u"09.11.2025", u"09:00", u""}}},
            {"the first clock time; none for times relative to the session before",
             Definitions +
                 "ABSCHNITT:1;08.11.2025;;;9:05;N;\nABSCHNITT:2;08.11.2025;;;01:30;J;\n"
                 "ABSCHNITT:3;09.11.2025;offen;;;\nABSCHNITT:4;09.11.2025\n" +
                 Events + End,
             {{1, u"08.11.2025", u"09:05", u""},
              {2, u"08.11.2025", u"", u""},
              {3, u"09.11.2025", u"", u""},
              {4, u"09.11.2025", u"", u""}}},
            {"dates in the file's shape only; lines without a number left out",
             Definitions +
                 "ABSCHNITT:1;8.1.2025;;;09:00;\nABSCHNITT:2;2025-11-08;;;09:00;\n"
                 "ABSCHNITT:3;32.11.2025;;;09:00;\nABSCHNITT:A;08.11.2025;;;09:00;\n"
                 "ABSCHNITT:0;08.11.2025;;;09:00;\nABSCHNITT:;08.11.2025;;;09:00;\n" +
                 Events + End,
             {{1, u"08.01.2025", u"09:00", u""}, {2, u"", u"09:00", u""}, {3, u"", u"09:00", u""}}},
            {"comments, CR LF, blanks, lower case, Windows-1252, a byte-order mark",
             "\xEF\xBB\xBF(* Kopf *)\r\nformat:Vereinsmeldeliste;8\r\n"
             "abschnitt: 2 ; 08.11.2025 ;(* Einlass *); 13:30 ;\r\nVEREIN:Gr\xFCnwiesen;1;\r\n"
             "DATEIENDE",
             {{2, u"08.11.2025", u"13:30", u""}}},
            {"a file cut off after its sessions",
             Definitions + "ABSCHNITT:1;08.11.2025;;;09:00;\n" + Events + "WETTK",
             {{1, u"08.11.2025", u"09:00", u""}}},
            {"nothing after the end mark",
             Definitions + "ABSCHNITT:1;08.11.2025;;;09:00;\n" + End + "ABSCHNITT:2;08.11.2025;\n",
             {{1, u"08.11.2025", u"09:00", u""}}},
        },
        "veranstaltung.dsv7");
}

// An empty file is refused like a CSV line; an ABSCHNITT whose number is not a number counts as no
// session at all.
TEST(MeetSessions, RefusesFilesThatNameNoSessions) {
    const std::pair<std::string, std::string> cases[] = {
        {"Meier;Anna;SV Nord;1;2;ja;ja;ja;ja;ja;W;\n",
         "Die Datei ist weder eine DSV- noch eine Lenex-Datei und nennt daher keine Abschnitte. "
         "Die Abschnitte stehen in der DSV- oder Lenex-Datei der Veranstaltung."},
        {"", "Die Datei ist weder eine DSV- noch eine Lenex-Datei und nennt daher keine "
             "Abschnitte. Die Abschnitte stehen in der DSV- oder Lenex-Datei der Veranstaltung."},
        {"FORMAT:Startliste;7;\nABSCHNITT:1;08.11.2025;\n",
         "Die DSV-Datei hat die unbekannte Listenart \"Startliste\"."},
        {test::readBytes(Fixtures + "/meldung_verein_ansi.dsv8"),
         "Die Datei ist eine DSV-Vereinsmeldeliste (Format 8) ohne Abschnitte (keine "
         "ABSCHNITT-Zeile mit einer Nummer)."},
        {"FORMAT:Wettkampfergebnisliste;\nABSCHNITT:eins;08.11.2025;\n" + End,
         "Die Datei ist eine DSV-Wettkampfergebnisliste ohne Abschnitte (keine ABSCHNITT-Zeile "
         "mit einer Nummer)."},
        // Broken off among the sessions or before them: some may be missing.
        {Definitions + "ABSCHNITT:1;08.11.2025;;;09:00;\nABSCHNITT:2;08.11.2025;;;14:00;\n",
         "Die DSV-Datei ist unvollständig: Sie bricht ab, bevor alle Abschnitte gelesen sind."},
        {Definitions + "ABSCHNITT:1;08.11.2025;;;09:00;\nABSCHNITT:2;08.1",
         "Die DSV-Datei ist unvollständig: Sie bricht ab, bevor alle Abschnitte gelesen sind."},
        {Definitions + "VERANSTALTUNG:Herbstmeeting;Gr",
         "Die DSV-Datei ist unvollständig: Sie bricht ab, bevor alle Abschnitte gelesen sind."},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_EQ(refusalOf(file), message) << file;
    }
}

// A missing file and a source that cannot give the whole file both throw FileError rather than
// yield partial sessions.
TEST(MeetSessions, AFileThatCannotBeReadWholeIsNotTaken) {
    LocalTextFiles files;
    EXPECT_THROW(readMeetSessions(files, Fixtures + "/fehlt.dsv7"), FileError);
    const std::string file = Definitions + "ABSCHNITT:1;08.11.2025;;;09:00;\n" + Events + End;
    test::PipeFiles failing(file, file.size() - 10);
    EXPECT_THROW(readMeetSessions(failing, "veranstaltung.dsv7"), FileError);
}

// Trace: blanks around " 9:05 " are trimmed and the hour padded; seconds in "23:59:30" are
// dropped; 24:00 and minute 60 are out of range; "9:5" lacks two-digit minutes; any other
// separator, no separator or a trailing letter gives empty.
TEST(MeetSessions, ShapesDatesAndTimes) {
    const std::pair<std::u16string_view, std::u16string_view> times[] = {
        {u"09:00", u"09:00"}, {u" 9:05 ", u"09:05"}, {u"23:59:30", u"23:59"},
        {u"24:00", u""},      {u"09:60", u""},       {u"9:5", u""},
        {u"09.00", u""},      {u"0900", u""},        {u"09:00h", u""},
        {u"", u""},
    };
    for (const auto& [text, time] : times) {
        EXPECT_EQ(sessionTime(text), time) << toUtf8(text);
    }
    // A single-digit month and day are padded; a two-digit year, month 13 or a trailing time give
    // an empty date.
    EXPECT_EQ(sessionDate(u"2025-6-7", u'-', DateOrder::YearMonthDay), u"07.06.2025");
    EXPECT_EQ(sessionDate(u"07.06.25", u'.', DateOrder::DayMonthYear), u"");
    EXPECT_EQ(sessionDate(u"07.13.2025", u'.', DateOrder::DayMonthYear), u"");
    EXPECT_EQ(sessionDate(u"2025-06-07T09:00", u'-', DateOrder::YearMonthDay), u"");
}

} // namespace
} // namespace jurix
