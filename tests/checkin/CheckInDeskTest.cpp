/*
 * Tests CheckInDesk, which records judges' check-ins per session in a journal file. Each test
 * builds a desk from a two-row judge table, a journal path in a temporary folder and a clock, then
 * chooses a session and scans codes, checks rows in by hand, admits strangers or takes check-ins
 * back. It checks each outcome against what the journal file then holds. Some tests put a second
 * desk on the same path, either after the first is gone (a restart) or while it still holds the
 * journal. Several tests never call openJournal, so a desk that has not read its journal still
 * writes to it.
 */
#include "checkin/CheckInDesk.h"

#include "TableTestSupport.h"
#include "TempFolder.h"

#include "shared/Utf8.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

// The leading U+FEFF is part of the scanned text; the code still matches row 1 of sampleTable.
constexpr std::u16string_view MuellerCode =
    u"\uFEFFKAMPFRICHTER;3;Müller;Jürgen;SV Nord;123;45;WKR;M;#;";
// Same club, but the names and numbers match no row, so scanning it gives NotInList.
constexpr std::u16string_view StrangerCode = u"KAMPFRICHTER;3;Neu;Nina;SV Nord;555;45;ST;W;#;";

// The tests address these rows as 1 (Müller) and 2 (Keller).
JudgeTable sampleTable() {
    return test::tableOf({
        {u"Müller", u"Jürgen", u"SV Nord", u"45", u"123", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"M"},
        {u"Keller", u"Ina", u"TSV Ost", u"12", u"900", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"W"},
    });
}

// A clock that moves a minute per reading, so that every record has a time of its own.
CheckInDesk::Clock minuteClock() {
    // The counter is captured per clock, so each desk starts at 09:00 and a restarted desk starts
    // there again; after 60 readings the minutes wrap to 00.
    return [minute = 0]() mutable {
        const int now = minute++;
        char text[32];
        std::snprintf(text, sizeof text, "2026-12-17T09:%02d:00+01:00", now % 60);
        return std::string(text);
    };
}

// Every session shares one date and start, so only the number, and the name derived from it, tells
// them apart.
MeetSession session(int number) {
    return MeetSession{number, u"17.12.2026", u"09:00",
                       u"Abschnitt " + decodeUtf8(std::to_string(number))};
}

class CheckInDeskTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    JudgeTable table = sampleTable();
    // Members initialise in declaration order, so folder exists before file() builds the journal
    // path.
    std::string journal = folder.file("liste.csv.anwesenheit.csv");
};

TEST_F(CheckInDeskTest, ChecksInOncePerSessionAndRemembersAfterARestart) {
    {
        // The block ends this desk's life, freeing the journal for the restarted desk.
        CheckInDesk desk(table, journal, minuteClock());
        desk.openJournal();
        desk.setSession(session(1));
        const CheckInResult first = desk.scan(MuellerCode);
        EXPECT_EQ(first.outcome, CheckInOutcome::CheckedIn);
        EXPECT_EQ(first.row, 1);
        EXPECT_EQ(first.judge.familienname, u"Müller");
        EXPECT_EQ(first.time, "2026-12-17T09:00:00+01:00");

        const CheckInResult second = desk.scan(MuellerCode);
        EXPECT_EQ(second.outcome, CheckInOutcome::AlreadyCheckedIn);
        // A repeated scan reports the time of the first check-in, not a new clock reading.
        EXPECT_EQ(second.time, first.time);

        desk.setSession(session(2));
        EXPECT_EQ(desk.scan(MuellerCode).outcome, CheckInOutcome::CheckedIn);
    }
    CheckInDesk restarted(table, journal, minuteClock());
    const JournalContents contents = restarted.openJournal();
    EXPECT_TRUE(contents.unreadableLines.empty());
    // Two entries, one per session: the AlreadyCheckedIn scan wrote nothing.
    EXPECT_EQ(restarted.entries().size(), 2u);
    ASSERT_EQ(restarted.journalSessions().size(), 2u);
    restarted.setSession(session(1));
    EXPECT_EQ(restarted.scan(MuellerCode).outcome, CheckInOutcome::AlreadyCheckedIn);
    // presentNow counts only the chosen session, so the session 2 check-in is left out.
    ASSERT_EQ(restarted.presentNow().size(), 1u);
    EXPECT_EQ(restarted.presentNow()[0].judge.vorname, u"Jürgen");
}

TEST_F(CheckInDeskTest, AStrangerIsRecordedOnlyWhenAdmitted) {
    CheckInDesk desk(table, journal, minuteClock());
    desk.setSession(session(1));
    const CheckInResult stranger = desk.scan(StrangerCode);
    EXPECT_EQ(stranger.outcome, CheckInOutcome::NotInList);
    EXPECT_EQ(stranger.judge.familienname, u"Neu");
    ASSERT_TRUE(stranger.code.has_value());
    // NotInList leaves the journal untouched; only admit writes.
    EXPECT_TRUE(readJournal(journal).entries.empty());

    // Row 0 is passed because the stranger has no row; the journal entry still keeps the scanned
    // text.
    const CheckInResult admitted = desk.admit(0, *stranger.code);
    EXPECT_EQ(admitted.outcome, CheckInOutcome::CheckedIn);
    const JournalContents contents = readJournal(journal);
    ASSERT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.entries[0].way, CheckInWay::Admitted);
    EXPECT_EQ(contents.entries[0].arrived, StrangerCode);
    EXPECT_EQ(desk.scan(StrangerCode).outcome, CheckInOutcome::AlreadyCheckedIn);
}

TEST_F(CheckInDeskTest, GarbageAndHandCheckIns) {
    CheckInDesk desk(table, journal, minuteClock());
    desk.setSession(session(1));
    // Text that is not in the judge format gives NotAJudgeCode and is echoed back in arrived.
    const CheckInResult garbage = desk.scan(u"4006381333931");
    EXPECT_EQ(garbage.outcome, CheckInOutcome::NotAJudgeCode);
    EXPECT_EQ(garbage.arrived, u"4006381333931");
    EXPECT_TRUE(readJournal(journal).entries.empty());

    EXPECT_EQ(desk.checkInRow(2).outcome, CheckInOutcome::CheckedIn);
    EXPECT_EQ(desk.checkInRow(2).outcome, CheckInOutcome::AlreadyCheckedIn);
    // The first journal entry is the hand check-in; the repeated checkInRow added no line.
    EXPECT_EQ(readJournal(journal).entries.at(0).way, CheckInWay::Hand);
}

TEST_F(CheckInDeskTest, TakingBackCancelsTheLastCheckInOfTheSession) {
    CheckInDesk desk(table, journal, minuteClock());
    desk.setSession(session(1));
    // Nothing has been checked in yet, so there is nothing to take back.
    EXPECT_FALSE(desk.takeBackLast().has_value());
    desk.scan(MuellerCode);
    desk.checkInRow(2);
    desk.setSession(session(2));
    desk.scan(MuellerCode);
    // Session 1 now holds Müller, then Keller. takeBackLast works newest first within this session
    // only, so the session 2 scan survives.
    desk.setSession(session(1));

    const std::optional<CheckInResult> keller = desk.takeBackLast();
    ASSERT_TRUE(keller.has_value());
    // The result describes the check-in being cancelled, hence CheckedIn.
    EXPECT_EQ(keller->outcome, CheckInOutcome::CheckedIn);
    EXPECT_EQ(keller->judge.familienname, u"Keller");
    const std::optional<CheckInResult> mueller = desk.takeBackLast();
    ASSERT_TRUE(mueller.has_value());
    EXPECT_EQ(mueller->judge.familienname, u"Müller");
    EXPECT_FALSE(desk.takeBackLast().has_value());
    EXPECT_TRUE(desk.presentNow().empty());

    // Taken back, the judge may check in again; the other session kept him.
    EXPECT_EQ(desk.scan(MuellerCode).outcome, CheckInOutcome::CheckedIn);
    desk.setSession(session(2));
    EXPECT_EQ(desk.presentNow().size(), 1u);
    // Six lines: three check-ins, two take-backs and one new check-in. Taking back appends to the
    // journal and never deletes.
    EXPECT_EQ(readJournal(journal).entries.size(), 6u);
}

TEST_F(CheckInDeskTest, NothingCountsThatTheJournalDidNotTake) {
    // A journal in a folder that does not exist cannot be written, whoever runs the test.
    CheckInDesk desk(table, folder.file("fehlt/liste.anwesenheit.csv"), minuteClock());
    desk.setSession(session(1));
    const CheckInResult result = desk.scan(MuellerCode);
    EXPECT_EQ(result.outcome, CheckInOutcome::NotSaved);
    EXPECT_FALSE(result.failure.empty());
    // A check-in the journal did not take is not counted as present.
    EXPECT_TRUE(desk.presentNow().empty());
    // The retry is NotSaved again, not AlreadyCheckedIn, because nothing was counted.
    EXPECT_EQ(desk.scan(MuellerCode).outcome, CheckInOutcome::NotSaved);
}

// Two stations on one journal would each confirm the same judge. The second is told what to do
// instead, writes nothing while the first has the journal, and may take it once it is free.
TEST_F(CheckInDeskTest, ASecondStationOnTheSameJournalIsRefused) {
    // Held by unique_ptr so that reset can close it mid-test and free the journal.
    auto first = std::make_unique<CheckInDesk>(table, journal, minuteClock());
    first->openJournal();
    first->setSession(session(1));
    CheckInDesk second(table, journal, minuteClock());
    second.setSession(session(1));
    try {
        second.openJournal();
        // Reached only if openJournal returns instead of throwing JournalRefused.
        FAIL() << "opened";
    } catch (const JournalRefused& refused) {
        EXPECT_EQ(std::string(refused.what()),
                  "Das Anwesenheitsjournal " + journal +
                      " ist schon an einer anderen Anmeldestation geöffnet. Jeder Eingang führt "
                      "sein eigenes Journal (etwa neben einer eigenen Kopie der Liste); die "
                      "Berichte führen die Journale der Eingänge zusammen (jurix-qr-cli "
                      "anwesenheit, einsaetze und gestellung).");
    }
    // Even without a successful open, the refused desk cannot write; its failure text carries the
    // same explanation.
    const CheckInResult refused = second.scan(MuellerCode);
    EXPECT_EQ(refused.outcome, CheckInOutcome::NotSaved);
    EXPECT_NE(refused.failure.find(u"anderen Anmeldestation"), std::u16string::npos);
    // The first desk opened the journal but has not written yet, so the file is still empty.
    EXPECT_EQ(test::readBytes(journal), "");

    EXPECT_EQ(first->scan(MuellerCode).outcome, CheckInOutcome::CheckedIn);
    first.reset();
    second.openJournal();
    // Opened after the first desk is gone, the second desk reads its Müller line.
    EXPECT_EQ(second.scan(MuellerCode).outcome, CheckInOutcome::AlreadyCheckedIn);
}

// Stations that have not read their journal yet claim it before their first line: one header,
// one check-in, and the other station says so.
TEST_F(CheckInDeskTest, TwoStationsStartingOnANewJournalWriteOneHeader) {
    CheckInDesk north(table, journal, minuteClock());
    CheckInDesk south(table, journal, minuteClock());
    north.setSession(session(1));
    south.setSession(session(1));
    // North's scan claims the new journal and writes the header.
    EXPECT_EQ(north.scan(MuellerCode).outcome, CheckInOutcome::CheckedIn);
    // South finds the journal claimed and records nothing.
    EXPECT_EQ(south.checkInRow(2).outcome, CheckInOutcome::NotSaved);
    const std::string bytes = test::readBytes(journal);
    EXPECT_EQ(bytes.find("Zeit;Abschnitt;"), 0u);
    // Searching from offset 1 proves the header appears only once.
    EXPECT_EQ(bytes.find("Zeit;Abschnitt;", 1), std::string::npos);
    EXPECT_EQ(readJournal(journal).entries.size(), 1u);
}

// A journal that is not the station's is neither counted from nor written to, not even by a
// scan after the refusal: its bytes stay as they were.
TEST_F(CheckInDeskTest, AJournalOfOtherColumnsIsNeverWritten) {
    // The times here are written as dd.mm.yyyy hh:mm, not in the form the desk writes.
    const std::string reformatted =
        "17.12.2026 09:15;1;17.12.2026;Vorlauf;Müller;Jürgen;SV Nord;45;123;WKR;M;Scan;\n";
    const std::string header = "Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;"
                               "Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt\n";
    // The first case splices "Zeit;Abschnitt;Abschnittsname" onto the header from ";Familienname",
    // so the Datum column is missing.
    const std::string cases[] = {
        // A spreadsheet left a column out.
        "Zeit;Abschnitt;Abschnittsname" + header.substr(header.find(";Fam")) +
            "2026-12-17T09:15:02+01:00;1;Vorlauf;Müller;Jürgen;SV Nord;45;123;WKR;M;Scan;\n",
        // A spreadsheet wrote the times its own way.
        header + reformatted + reformatted,
    };
    // Each case overwrites the file and uses a fresh desk, so the cases do not affect each other.
    for (const std::string& bytes : cases) {
        test::writeBytes(journal, bytes);
        CheckInDesk desk(table, journal, minuteClock());
        EXPECT_THROW(desk.openJournal(), JournalRefused);
        desk.setSession(session(1));
        const CheckInResult result = desk.scan(MuellerCode);
        EXPECT_EQ(result.outcome, CheckInOutcome::NotSaved);
        EXPECT_NE(result.failure.find(decodeUtf8(journal)), std::u16string::npos);
        // The bytes are unchanged, so even a scan after the refusal wrote nothing.
        EXPECT_EQ(test::readBytes(journal), bytes);
    }
}

TEST_F(CheckInDeskTest, ANewRowIsFoundOnceTheTableHasChanged) {
    CheckInDesk desk(table, journal, minuteClock());
    desk.setSession(session(1));
    const CheckInResult stranger = desk.scan(StrangerCode);
    ASSERT_TRUE(stranger.code.has_value());
    // The stranger's fields go into a new last row, row 3.
    table.appendNewRow();
    table.row(table.lastRow()) = rowOf(stranger.code->judge, table.lastRow());
    // Without this call the desk would not know the new row exists.
    desk.tableChanged();
    const CheckInResult admitted = desk.admit(table.lastRow(), *stranger.code);
    EXPECT_EQ(admitted.outcome, CheckInOutcome::CheckedIn);
    EXPECT_EQ(admitted.row, 3);
    EXPECT_EQ(desk.scan(StrangerCode).outcome, CheckInOutcome::AlreadyCheckedIn);
}

} // namespace
} // namespace jurix
