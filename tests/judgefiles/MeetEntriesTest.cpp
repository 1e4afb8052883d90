/*
 * Tests readMeetEntries, which reads club entry lists in DSV format 7 together with a definitions
 * list and counts, per club and session, starts and promised judges, lists each swimmer with the
 * sessions of his starts, and collects German warnings for what it cannot count. Cases either read
 * fixtures through LocalTextFiles or go through test::entriesOf, which writes in-memory files into
 * one temporary folder first. test::clubLines and test::swimmerLines turn the result into one
 * string per club or swimmer, so a mismatch shows which club or session is off. One file that is
 * no entry list, or is cut off, refuses the whole read with JudgeFileRefused; a path that cannot
 * be read throws FileError.
 */
#include "MeetEntryCases.h"

#include "shared/FileError.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::meetFixture;
using test::NamedFile;
using test::readBytes;

// Header of a club entry list in format 7; clubList puts it before the body and End after it, so a
// body is written without either.
const std::string Entries = "FORMAT:Vereinsmeldeliste;7;\n";
// The end mark; leaving it out makes a file count as cut off, as the nord.dsv7 refusal below
// shows.
const std::string End = "DATEIENDE\n";

// Reads a fixture from the meldungen folder into memory, so that it can sit beside generated files
// in one entriesOf folder.
NamedFile fixture(const std::string& name) {
    return {name, readBytes(meetFixture(name))};
}

// A club's list that leaves its sessions and events to the Wettkampfdefinitionsliste.
NamedFile clubList(const std::string& name, const std::string& club, const std::string& body) {
    // The VEREIN line comes straight after the header; the club field is passed whole, name first,
    // then the code and, fourth, the nation, as the expected club lines show.
    return {name, Entries + "VEREIN:" + club + "\n" + body + End};
}

// Two club lists and the definitions from disk; the expected lines sum individual starts, relay
// teams and judges per session.
TEST(MeetEntries, CountsStartsAndPromisedJudgesOfTheClubsDsvLists) {
    LocalTextFiles files;
    // The definitions come last: they serve the list before them that names no events.
    const MeetEntries entries = readMeetEntries(files, {meetFixture("verein_blautal.dsv7"),
                                                        meetFixture("verein_ostheim.dsv7"),
                                                        meetFixture("wettkampfdefinition.dsv7")});
    EXPECT_EQ(entries.meetName, u"Herbstmeeting Grünwiesen");
    EXPECT_EQ(entries.meetNation, u"GER");
    // Three sessions, all with empty names, since the DSV sessions here carry none.
    EXPECT_EQ(entries.sessions, (test::Sessions{{1, u"08.11.2025", u"08:00", u""},
                                                {2, u"08.11.2025", u"14:00", u""},
                                                {3, u"09.11.2025", u"09:00", u""}}));
    // Relays count one start per team; a judge with two positions in a session is one judge;
    // the host's VEREIN in the definitions enters nothing.
    EXPECT_EQ(test::clubLines(entries),
              (std::vector<std::string>{
                  "SV Blautal 1921 | 4711 | GER | Starts 1:3 2:3 3:2 | Kampfrichter 1:2 2:1 3:1",
                  "SF Ostheim-Süd | 6031 | GER | Starts 1:1 2:2 3:1 | Kampfrichter 2:1"}));
    // No warning: every start falls into a known session and each club sits in one file.
    EXPECT_EQ(test::warningsOf(entries), std::vector<std::string>());
}

// A swimmer's starts refer to his PNMELDUNG by the file's own ID, the sessions come from the
// file or from the definitions; relay teams name nobody.
TEST(MeetEntries, NamesEachSwimmerWithTheSessionsOfHisStarts) {
    // The same three files as above, now checked swimmer by swimmer.
    LocalTextFiles files;
    const MeetEntries entries = readMeetEntries(files, {meetFixture("verein_blautal.dsv7"),
                                                        meetFixture("verein_ostheim.dsv7"),
                                                        meetFixture("wettkampfdefinition.dsv7")});
    EXPECT_EQ(entries.meetCity, u"Grünwiesen");
    // Each swimmer's sessions appear in ascending order, one number per session even with several
    // starts in it.
    EXPECT_EQ(test::swimmerLines(entries),
              (std::vector<std::string>{"Adam, Ida | SV Blautal 1921 | 1 2 | verein_blautal.dsv7",
                                        "Berger, Tom | SV Blautal 1921 | 1 | verein_blautal.dsv7",
                                        "Celik, Mia | SV Blautal 1921 | 3 | verein_blautal.dsv7",
                                        "Dorn, Ben | SF Ostheim-Süd | 1 2 | verein_ostheim.dsv7",
                                        "Engel, Lea | SF Ostheim-Süd | 2 | verein_ostheim.dsv7"}));

    // A start before its swimmer's line still counts for him; a swimmer without a start in a
    // known event, and a name without a comma, as the judge import reads names.
    const MeetEntries nord = test::entriesOf(
        {clubList("nord.dsv7", "TSV Nord;100;17;GER;",
                  "ABSCHNITT:4;01.02.2026;;;10:00;N;\nWETTKAMPF:7;V;4;1;100;F;GL;W;SW;;;\n"
                  "STARTPN:11;7;00:01:00,00;\nPNMELDUNG:  Kurz , Anna ;1;11;W;2012;\n"
                  "PNMELDUNG:Ohnekomma;2;12;W;2012;\nSTARTPN:12;7;00:01:00,00;\n"
                  "PNMELDUNG:Lang, Ole;3;13;M;2012;\nSTARTPN:13;99;00:01:00,00;\n")});
    // Trace: STARTPN:11 comes before the PNMELDUNG with ID 11 and still counts, so Kurz, Anna gets
    // event 7, which lies in session 4, with the blanks around her names trimmed; "Ohnekomma"
    // becomes the family name with an empty given name; Lang, Ole only starts in event 99, which
    // no WETTKAMPF line names, so he is not listed.
    EXPECT_EQ(test::swimmerLines(nord),
              (std::vector<std::string>{"Kurz, Anna | TSV Nord | 4 | nord.dsv7",
                                        "Ohnekomma,  | TSV Nord | 4 | nord.dsv7"}));
}

// Each case gives files, expected club lines, warnings and session numbers. Trace of the first:
// only STARTPN:1;1 hits event 1 in session 1, so 1:1; event 7, the unreadable " x " and STARTST
// event 9 make "nicht gezählt: 3". Second: with no sessions anywhere, event 1's session number 2
// is still used, so the start and the judge both count under 2, event 2 is unknown, and the
// sessions are {2}.
TEST(MeetEntries, CountsWhatCanBeCountedAndSaysWhatCannot) {
    // Third case: code 4711 joins the second file to Blautal although its name differs; the first
    // file's name stays, starts in session 1 rise from 3 to 4 and judges in session 1 from 2 to 3,
    // and both warnings name the two files.
    const NamedFile definitions = fixture("wettkampfdefinition.dsv7");
    // Fourth case: codes 100 and 200 keep a.dsv7 and b.dsv7 apart; c.dsv7 has no code, so " sv
    // NEPTUN " joins a.dsv7 by name regardless of blanks and case. d.dsv7 and e.dsv7 join by name,
    // the club keeping d's spelling with e's code and nation. Fifth case: a list without VEREIN
    // counts nothing and a result list is passed over, so no club remains.
    test::expectEntries({
        {"entries to events that no file names",
         {clubList("nord.dsv7", "TSV Nord;100;17;GER;",
                   "ABSCHNITT:1;08.11.2025;;;09:00;\nWETTKAMPF:1;V;1;1;100;F;GL;M;SW;;;\n"
                   "STARTPN:1;1;;\nSTARTPN:1;7;;\nSTARTPN:1; x ;;\nSTARTST:5;9;;\n")},
         {"TSV Nord | 100 | GER | Starts 1:1 | Kampfrichter"},
         {"Die Datei \"nord.dsv7\" enthält Meldungen zu Wettkämpfen ohne bekannten Abschnitt; "
          "nicht gezählt: 3."},
         {1}},
        {"a club's list without sessions, and no definitions: its events' numbers still count",
         {clubList("nord.dsv7", "TSV Nord;100;17;GER;",
                   "WETTKAMPF:1;V;2;1;100;F;GL;M;SW;;;\nKARIMELDUNG:1;Nord, Nina;WKR;\n"
                   "KARIABSCHNITT:1;2;ZR;\nSTARTPN:1;1;;\nSTARTPN:1;2;;\n")},
         {"TSV Nord | 100 | GER | Starts 2:1 | Kampfrichter 2:1"},
         {"Die Datei \"nord.dsv7\" nennt keine Abschnitte (keine ABSCHNITT-Zeile), und es ist "
          "keine Wettkampfdefinitionsliste geladen, die sie nennt.",
          "Die Datei \"nord.dsv7\" enthält Meldungen zu Wettkämpfen ohne bekannten Abschnitt; "
          "nicht gezählt: 1."},
         {2}},
        {"two files of one club, the second under another name",
         {definitions, fixture("verein_blautal.dsv7"),
          clubList("blautal_nachmeldung.dsv7", "SV Blautal;4711;17;GER;",
                   "KARIMELDUNG:1;Neu, Nora;WKR;\nKARIABSCHNITT:1;1;ZR;\nSTARTPN:104;1;;\n")},
         {"SV Blautal 1921 | 4711 | GER | Starts 1:4 2:3 3:2 | Kampfrichter 1:3 2:1 3:1"},
         {"Der Verein mit der Kennzahl 4711 heißt in \"verein_blautal.dsv7\" \"SV Blautal 1921\" "
          "und in \"blautal_nachmeldung.dsv7\" \"SV Blautal\"; er wird als ein Verein gezählt.",
          "Der Verein \"SV Blautal 1921\" hat Meldungen in zwei Dateien, "
          "\"verein_blautal.dsv7\" und \"blautal_nachmeldung.dsv7\"; beide werden gezählt."},
         {1, 2, 3}},
        {"clubs are one by their IDs when both have one, else by their names",
         {definitions, clubList("a.dsv7", "SV Neptun;100;;GER;", "STARTPN:1;1;;\n"),
          clubList("b.dsv7", "SV Neptun;200;;GER;", "STARTPN:1;1;;\n"),
          clubList("c.dsv7", " sv NEPTUN ;;;;", "STARTPN:1;3;;\n"),
          clubList("d.dsv7", "TSV SÜD;;;;", "STARTPN:1;1;;\n"),
          clubList("e.dsv7", "tsv süd;300;;AUT;", "STARTPN:1;1;;\n")},
         {"SV Neptun | 100 | GER | Starts 1:1 2:1 | Kampfrichter",
          "SV Neptun | 200 | GER | Starts 1:1 | Kampfrichter",
          "TSV SÜD | 300 | AUT | Starts 1:2 | Kampfrichter"},
         {"Der Verein \"SV Neptun\" hat Meldungen in zwei Dateien, \"a.dsv7\" und \"c.dsv7\"; "
          "beide werden gezählt.",
          "Der Verein \"TSV SÜD\" hat Meldungen in zwei Dateien, \"d.dsv7\" und \"e.dsv7\"; "
          "beide werden gezählt."},
         {1, 2, 3}},
        {"a list without its club, a result list",
         {definitions,
          {"ohne_verein.dsv7", Entries + "STARTPN:1;1;;\nKARIABSCHNITT:1;1;ZR;\n" + End},
          {"ergebnis.dsv7",
           "FORMAT:Vereinsergebnisliste;7;\nVEREIN:SV Blautal 1921;4711;;;\n" + End}},
         {},
         {"Die Datei \"ohne_verein.dsv7\" nennt keinen Verein (keine VEREIN-Zeile); ihre "
          "Meldungen werden nicht gezählt.",
          "Die Datei \"ergebnis.dsv7\" ist eine DSV-Vereinsergebnisliste (Format 7) und enthält "
          "keine Meldungen; sie wird übergangen."},
         {1, 2, 3}},
    });
}

// One bad file refuses the whole read, even beside a valid definitions list.
TEST(MeetEntries, RefusesAllFilesForOneThatIsNoEntryFileOrBroken) {
    const NamedFile definitions = fixture("wettkampfdefinition.dsv7");
    // A CSV line that is neither DSV nor Lenex, an entry list without DATEIENDE, and a DSV list of
    // an unknown kind; each message is prefixed with the file's name.
    const std::pair<NamedFile, std::string> cases[] = {
        {{"liste.csv", "Meier;Anna;SV Nord;1;2;ja;ja;ja;ja;ja;W;\n"},
         "Datei \"liste.csv\": Die Datei ist weder eine DSV- noch eine Lenex-Datei und nennt "
         "daher keine Meldungen."},
        {{"nord.dsv7", Entries + "VEREIN:TSV Nord;100;;;\nSTARTPN:1;1;;\n"},
         "Datei \"nord.dsv7\": Die DSV-Datei ist unvollständig: Sie bricht vor ihrer letzten "
         "Zeile DATEIENDE ab, es fehlen womöglich Meldungen."},
        {{"start.dsv7", "FORMAT:Startliste;7;\n" + End},
         "Datei \"start.dsv7\": Die DSV-Datei hat die unbekannte Listenart \"Startliste\"."},
    };
    for (const auto& [file, message] : cases) {
        // Streaming the file's name shows which case failed.
        EXPECT_EQ(test::entriesRefusal({definitions, file}), message) << file.first;
    }
    LocalTextFiles files;
    // A missing file throws FileError, not JudgeFileRefused, so it is tested directly rather than
    // through entriesRefusal.
    EXPECT_THROW(readMeetEntries(files, {meetFixture("fehlt.dsv7")}), FileError);
}

} // namespace
} // namespace jurix
