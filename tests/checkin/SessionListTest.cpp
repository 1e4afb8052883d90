/*
 * Tests how a meet file's sessions merge with those a station already knows, how the merge is
 * asked about and reported, and how sessions survive a restart. mergeSessions matches sessions by
 * number and leaves alone, in differing, any session with check-ins whose data would change;
 * takeOverSessions then applies those differences to a CheckInDesk and records each one as a
 * journal line. keepSessions writes the sessions and the chosen one to a file beside the list, and
 * restoreSessions reads that file back together with the sessions the journal names.
 */
#include "checkin/SessionList.h"
#include "checkin/CheckInDesk.h"

#include "TableTestSupport.h"
#include "TempFolder.h"

#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace jurix {

// So that a failing comparison shows the sessions, not their bytes.
void PrintTo(const MeetSession& session, std::ostream* out) {
    *out << session.number << " " << toUtf8(session.date) << " " << toUtf8(session.startTime)
         << " \"" << toUtf8(session.name) << "\"";
}

namespace {

using Sessions = std::vector<MeetSession>;

// A session made by hand before the meet file was read, and the meet file's sessions.
const MeetSession ByHand{1, u"17.12.2026", u"07:00", u"Vormittag"};
// Two sessions as a meet file gives them; FileFirst shares its number with ByHand but differs in
// every other field.
const MeetSession FileFirst{1, u"26.09.2009", u"13:00", u"Samstag -- Einzelwettkämpfe"};
const MeetSession FileSecond{2, u"26.09.2009", u"17:00", u"Samstag -- Staffeln"};

TEST(SessionList, AMeetFileChangesNoSessionWithCheckInsWithoutAQuestion) {
    // A session known only by number and name, used to show that the empty fields of either side
    // do not erase the other's values.
    const MeetSession nameless{2, u"", u"", u"Nachmittag"};
    struct Case {
        const char* name;
        Sessions known;
        std::set<int> withCheckIns;
        Sessions incoming;
        Sessions sessions;
        std::vector<SessionDifference> differing;
        int added, changed, leftAlone;
    };
    // The merged list comes out ordered by number whatever the incoming order; a session with
    // check-ins keeps its data and is listed in differing with the proposed merge, except that a
    // start time alone is taken over without a question, while a date filled in is asked about.
    const Case cases[] = {
        {"all new", {}, {}, {FileFirst, FileSecond}, {FileFirst, FileSecond}, {}, 2, 0, 0},
        {"without check-ins the file corrects",
         {ByHand},
         {},
         {FileSecond, FileFirst},
         {FileFirst, FileSecond},
         {},
         1,
         1,
         0},
        {"with check-ins the file asks",
         {ByHand},
         {1},
         {FileFirst, FileSecond},
         {ByHand, FileSecond},
         {{ByHand, FileFirst}},
         1,
         0,
         1},
        {"as it is", {FileFirst}, {1}, {FileFirst}, {FileFirst}, {}, 0, 0, 1},
        // What the other leaves empty stays; filling in a gap is a change like any other.
        {"a gap filled in",
         {nameless},
         {},
         {MeetSession{2, u"17.12.2026", u"14:00", u""}},
         {MeetSession{2, u"17.12.2026", u"14:00", u"Nachmittag"}},
         {},
         0,
         1,
         0},
        {"a start time for a session with check-ins",
         {nameless},
         {2},
         {MeetSession{2, u"", u"14:00", u""}},
         {MeetSession{2, u"", u"14:00", u"Nachmittag"}},
         {},
         0,
         1,
         0},
        {"a gap of a session with check-ins",
         {nameless},
         {2},
         {MeetSession{2, u"17.12.2026", u"", u""}},
         {nameless},
         {{nameless, MeetSession{2, u"17.12.2026", u"", u"Nachmittag"}}},
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The set names the session numbers that already have check-ins.
        const SessionMerge merge = mergeSessions(c.known, c.withCheckIns, c.incoming);
        EXPECT_EQ(merge.sessions, c.sessions);
        EXPECT_EQ(merge.differing, c.differing);
        // read counts every incoming session, whatever became of it.
        EXPECT_EQ(merge.read, static_cast<int>(c.incoming.size()));
        EXPECT_EQ(merge.added, c.added);
        EXPECT_EQ(merge.changed, c.changed);
        EXPECT_EQ(merge.leftAlone, c.leftAlone);
    }
}

TEST(SessionList, TheQuestionAndTheMessageSayWhatHappens) {
    const SessionDifference difference{ByHand, FileFirst};
    // The question is built from a span of differences, here a single one given as pointer and
    // count.
    EXPECT_EQ(sessionQuestion({&difference, 1}),
              u"Zu diesen Abschnitten gibt es schon Anmeldungen, und die neuen Angaben weichen "
              u"ab:\n\n  bisher: Abschnitt 1 – 17.12.2026 07:00 – Vormittag\n  neu:    Abschnitt 1 "
              u"– 26.09.2009 13:00 – Samstag -- Einzelwettkämpfe\n\nSollen diese Abschnitte die "
              u"neuen Angaben übernehmen? Die Anmeldungen bisher behalten im Journal den "
              u"Abschnitt, wie er bei ihrer Anmeldung hieß.");
    SessionMerge merge;
    merge.read = 5;
    merge.added = 2;
    merge.changed = 1;
    merge.leftAlone = 2;
    EXPECT_EQ(sessionMergeReport(merge),
              u"Aus der Meldedatei wurden 5 Abschnitte gelesen: 2 hinzugefügt, 1 geändert, 2 "
              u"belassen.");
    merge = SessionMerge{};
    merge.read = 1;
    merge.leftAlone = 1;
    EXPECT_EQ(sessionMergeReport(merge),
              u"Aus der Meldedatei wurden 1 Abschnitt gelesen: 0 hinzugefügt, 0 geändert, 1 "
              u"belassen.");
    // With date, start time and name all empty only the number is shown.
    EXPECT_EQ(sessionText(MeetSession{3, u"", u"", u""}), u"Abschnitt 3");
}

class StationSessionsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    LocalTextFiles files;
    // A list with one judge row; the desk keeps its journal next to the list and stamps entries
    // with a fixed clock, so the times in the journal can be compared exactly.
    JudgeTable table = test::tableOf({
        {u"Müller", u"Jürgen", u"SV Nord", u"45", u"123", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"M"},
    });
    std::string list = folder.file("liste.csv");
    std::unique_ptr<CheckInDesk> desk = std::make_unique<CheckInDesk>(
        table, journalPathFor(list), [] { return std::string("2026-12-17T09:00:00+01:00"); });
};

// The user's word recorded: the journal says when the session changed and from what, its older
// check-ins keep the session as it was, and the station names it anew.
TEST_F(StationSessionsTest, ASessionTakenOverIsALineOfTheJournal) {
    // The journal is opened and row 1 checked in under ByHand, so session 1 has a check-in and the
    // file's differing data for it would otherwise be asked about.
    desk->openJournal();
    desk->setSession(ByHand);
    ASSERT_EQ(desk->checkInRow(1).outcome, CheckInOutcome::CheckedIn);
    SessionMerge merge = mergeSessions(Sessions{ByHand}, desk->sessionsWithCheckIns(),
                                       Sessions{FileFirst, FileSecond});
    // Taking over moves the difference into the changed sessions of merge itself and switches the
    // desk to the new session; an empty result means it succeeded.
    EXPECT_EQ(takeOverSessions(*desk, merge), u"");
    EXPECT_EQ(merge.sessions, (Sessions{FileFirst, FileSecond}));
    EXPECT_TRUE(merge.differing.empty());
    EXPECT_EQ(merge.changed, 1);
    EXPECT_EQ(merge.leftAlone, 0);
    EXPECT_EQ(desk->session(), FileFirst);

    const JournalContents journal = readJournal(journalPathFor(list));
    ASSERT_EQ(journal.entries.size(), 1u);
    // The earlier check-in keeps the session as it was when checked in, without its start time.
    EXPECT_EQ(journal.entries[0].session, (MeetSession{1, u"17.12.2026", u"", u"Vormittag"}));
    ASSERT_EQ(journal.sessionChanges.size(), 1u);
    // The change line records the new session, again without its start time, and the former date
    // and name.
    EXPECT_EQ(journal.sessionChanges[0],
              (SessionChange{"2026-12-17T09:00:00+01:00",
                             MeetSession{1, u"26.09.2009", u"", u"Samstag -- Einzelwettkämpfe"},
                             u"vorher: 17.12.2026 – Vormittag"}));
    EXPECT_NE(test::readBytes(journalPathFor(list))
                  .find(";1;26.09.2009;Samstag -- Einzelwettkämpfe;;;;;;;;Abschnitt geändert;"
                        "vorher: 17.12.2026 – Vormittag\n"),
              std::string::npos);

    // A station started again names the session as the change has it.
    desk = std::make_unique<CheckInDesk>(table, journalPathFor(list));
    desk->openJournal();
    EXPECT_EQ(desk->journalSessions(),
              (Sessions{MeetSession{1, u"26.09.2009", u"", u"Samstag -- Einzelwettkämpfe"}}));
}

TEST_F(StationSessionsTest, AChangeTheJournalDoesNotTakeLeavesTheSessionAsItWas) {
    desk->openJournal();
    desk->setSession(ByHand);
    ASSERT_EQ(desk->checkInRow(1).outcome, CheckInOutcome::CheckedIn);
    SessionMerge merge =
        mergeSessions(Sessions{ByHand}, desk->sessionsWithCheckIns(), Sessions{FileFirst});
    // A folder where the journal was: no one can append to it.
    desk.reset();
    std::filesystem::remove(pathFromUtf8(journalPathFor(list)));
    // A directory where the journal was, so appending to it fails.
    std::filesystem::create_directory(pathFromUtf8(journalPathFor(list)));
    CheckInDesk unwritable(table, journalPathFor(list));
    unwritable.setSession(ByHand);
    // A non-empty result is the message to show; merge keeps the session as it was and counts it
    // as left alone, and the desk's session does not change.
    EXPECT_NE(takeOverSessions(unwritable, merge), u"");
    EXPECT_EQ(merge.sessions, Sessions{ByHand});
    EXPECT_EQ(merge.leftAlone, 1);
    EXPECT_EQ(unwritable.session(), ByHand);
}

// Every session comes back after a restart, with its start time, and the one chosen; the
// journal's sessions fill in what the file lacks.
TEST_F(StationSessionsTest, ARestartRestoresEverySession) {
    desk->openJournal();
    desk->setSession(FileSecond);
    // Row 1 checked in under session 2, so the journal knows a session the kept file leaves out.
    ASSERT_EQ(desk->checkInRow(1).outcome, CheckInOutcome::CheckedIn);
    const Sessions kept = {ByHand, MeetSession{3, u"18.12.2026", u"09:30", u"Finale"},
                           MeetSession{7, u"", u"", u""}};
    keepSessions(files, list, kept, 3);
    EXPECT_EQ(sessionsPathFor(list), folder.file("liste.csv.abschnitte.csv"));
    // Semicolons, CRLF line ends, a header, and "ja" marking the chosen session; a session with
    // only a number keeps empty fields.
    EXPECT_EQ(test::readBytes(sessionsPathFor(list)), "Nummer;Datum;Beginn;Name;Gewählt\r\n"
                                                      "1;17.12.2026;07:00;Vormittag;\r\n"
                                                      "3;18.12.2026;09:30;Finale;ja\r\n"
                                                      "7;;;;\r\n");

    StationSessions restored = restoreSessions(files, list, *desk);
    // The file's sessions and the journal's session 2 come back ordered by number, with the kept
    // choice.
    EXPECT_EQ(restored.sessions, (Sessions{ByHand, FileSecond, kept[1], kept[2]}));
    EXPECT_EQ(restored.chosen, kept[1]);
    EXPECT_EQ(restored.warning, u"");

    // Without a kept choice, the session checked in last; a broken file is named.
    keepSessions(files, list, kept, std::nullopt);
    EXPECT_EQ(restoreSessions(files, list, *desk).chosen->number, 2);
    // A file lacking columns cannot be read; only the journal's session remains, and the warning
    // names the file.
    test::writeBytes(sessionsPathFor(list), "Nummer;Datum\r\n1;17.12.2026\r\n");
    restored = restoreSessions(files, list, *desk);
    EXPECT_EQ(restored.sessions, Sessions{FileSecond});
    EXPECT_EQ(restored.warning, u"Die Abschnitte in \"" + decodeUtf8(sessionsPathFor(list)) +
                                    u"\" konnten nicht gelesen werden; es gelten die Abschnitte "
                                    u"des Anwesenheitsjournals.");
}

// A file edited by hand may give a number twice: the station offers it once, as first given,
// and a restart chooses the session it chose before, whichever row the choice stood on.
TEST_F(StationSessionsTest, ANumberGivenTwiceIsOfferedOnceAsFirstGiven) {
    desk->openJournal();
    desk->setSession(FileSecond);
    ASSERT_EQ(desk->checkInRow(1).outcome, CheckInOutcome::CheckedIn);
    const MeetSession first{3, u"18.12.2026", u"09:30", u"Finale"};
    // The choice stands once on the first row and once on the second; either way the first session
    // given with that number is chosen.
    for (const char* chosenRow : {"", "ja"}) {
        SCOPED_TRACE(chosenRow);
        test::writeBytes(sessionsPathFor(list), std::string("Nummer;Datum;Beginn;Name;Gewählt\r\n"
                                                            "3;18.12.2026;09:30;Finale;ja\r\n"
                                                            "3;19.12.2026;;Staffeln;") +
                                                    chosenRow + "\r\n");
        const StationSessions restored = restoreSessions(files, list, *desk);
        EXPECT_EQ(restored.sessions, (Sessions{FileSecond, first}));
        EXPECT_EQ(restored.chosen, first);
        EXPECT_EQ(restored.warning, u"");

        // Written back and read again, the deduplicated list and the choice stay the same.
        keepSessions(files, list, restored.sessions, restored.chosen->number);
        const StationSessions again = restoreSessions(files, list, *desk);
        EXPECT_EQ(again.sessions, restored.sessions);
        EXPECT_EQ(again.chosen, first);
    }
}

} // namespace
} // namespace jurix
