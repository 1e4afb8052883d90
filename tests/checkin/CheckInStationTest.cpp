#include "checkin/CheckInStation.h"
#include "checkin/Attendance.h"

#include "TableTestSupport.h"
#include "TempFolder.h"

#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace jurix {
namespace {

constexpr std::u16string_view MuellerCode =
    u"\uFEFFKAMPFRICHTER;3;Müller;Jürgen;SV Nord;123;45;WKR;M;#;";
constexpr std::u16string_view StrangerCode = u"KAMPFRICHTER;3;Neu;Nina;SV Nord;555;45;ST;W;#;";

const MeetSession Morning{1, u"17.12.2026", u"09:00", u"Vormittag"};
const MeetSession Afternoon{2, u"17.12.2026", u"15:00", u"Nachmittag"};

CheckInDesk::Clock fixedClock(std::string now) {
    return [now = std::move(now)] {
        return now;
    };
}

const bool Yes = true;
const bool No = false;
CheckInStation::Confirm answer(bool yes) {
    return [yes](const std::u16string&) {
        return yes;
    };
}

class CheckInStationTest : public ::testing::Test {
protected:
    CheckInStation& open(CheckInDesk::Clock clock = fixedClock("2026-12-17T09:15:02+01:00")) {
        station.reset();
        station = std::make_unique<CheckInStation>(table, files, list, std::move(clock));
        EXPECT_EQ(station->open(), u"");
        return *station;
    }

    test::TempFolder folder;
    LocalTextFiles files;
    JudgeTable table = test::tableOf({
        {u"Müller", u"Jürgen", u"SV Nord", u"45", u"123", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"M"},
        {u"Keller", u"Ina", u"TSV Ost", u"12", u"900", u"ja", u"nein", u"nein", u"nein", u"nein",
         u"W"},
        {u"Özkan", u"Leyla", u"TSV Grünwiesen", u"", u"", u"ja", u"ja", u"nein", u"nein", u"nein",
         u"W"},
    });
    std::string list = folder.file("liste.csv");
    std::unique_ptr<CheckInStation> station;
};

TEST_F(CheckInStationTest, ProposesTheNextSessionForTodayAndThePresentHour) {
    struct Case {
        const char* now;
        std::vector<MeetSession> known;
        MeetSession proposed;
    };
    const Case cases[] = {
        {"2026-12-17T09:15:02+01:00", {}, {1, u"17.12.2026", u"09:00", u""}},
        {"2027-01-05T23:59:59Z", {Morning}, {2, u"05.01.2027", u"23:00", u""}},
        // After the highest number, not after the last one chosen nor into a gap.
        {"2026-12-17T14:00:00+01:00",
         {MeetSession{7, u"", u"", u""}, Afternoon},
         {8, u"17.12.2026", u"14:00", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        std::filesystem::remove(sessionsPathFor(list));
        CheckInStation& s = open(fixedClock(c.now));
        for (const MeetSession& session : c.known) {
            EXPECT_TRUE(s.choose(session, answer(No)).empty());
        }
        EXPECT_EQ(s.nextSession(), c.proposed);
    }
}

// The station opened again offers every session, the one chosen last, and who is in it; with
// the kept file lost it goes on with the session it checked in last.
TEST_F(CheckInStationTest, OpenedAgainItResumesTheSessionChosenLast) {
    CheckInStation& first = open();
    EXPECT_FALSE(first.chosen());
    first.choose(Afternoon, answer(No));
    ASSERT_EQ(first.scan(MuellerCode).result.outcome, CheckInOutcome::CheckedIn);
    first.choose(Morning, answer(No));

    CheckInStation& again = open();
    EXPECT_EQ(again.sessions(), (std::vector<MeetSession>{Morning, Afternoon}));
    EXPECT_EQ(again.chosen(), Morning);
    EXPECT_TRUE(again.present().empty());

    std::filesystem::remove(sessionsPathFor(list));
    CheckInStation& lost = open();
    EXPECT_EQ(lost.chosen()->number, Afternoon.number);
    ASSERT_EQ(lost.present().size(), 1u);
    EXPECT_EQ(lost.present()[0].judge.familienname, u"Müller");
}

TEST_F(CheckInStationTest, AnEnteredLineIsRecordedOnlyWithASession) {
    struct Case {
        const char* name;
        bool withSession;
        std::u16string_view line;
        int pickedRow;
        EntryKind kind;
        CheckInOutcome outcome;
        bool canAdmit;
    };
    const Case cases[] = {
        {"nothing", true, u"", 0, EntryKind::Nothing, {}, false},
        {"no session", false, MuellerCode, 0, EntryKind::NoSession, {}, false},
        {"no session for a name either", false, u"kell", 2, EntryKind::NoSession, {}, false},
        {"a scan", true, MuellerCode, 0, EntryKind::Result, CheckInOutcome::CheckedIn, false},
        // The typed name only found the row; the row is what is checked in.
        {"a picked name", true, u"kell", 2, EntryKind::Result, CheckInOutcome::CheckedIn, false},
        {"a stranger", true, StrangerCode, 0, EntryKind::Result, CheckInOutcome::NotInList, true},
        {"a shop's code", true, u"4006381333931", 0, EntryKind::Result,
         CheckInOutcome::NotAJudgeCode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(sessionsPathFor(list));
        std::filesystem::remove(journalPathFor(list));
        CheckInStation& s = open();
        if (c.withSession) {
            s.choose(Morning, answer(No));
        }
        const EntryAnswer entered = s.enter(c.line, c.pickedRow);
        EXPECT_EQ(entered.kind, c.kind);
        if (c.kind == EntryKind::Result) {
            EXPECT_EQ(entered.result.outcome, c.outcome);
        }
        EXPECT_EQ(s.canAdmit(), c.canAdmit);
        const bool recorded = c.outcome == CheckInOutcome::CheckedIn && c.kind == EntryKind::Result;
        EXPECT_EQ(s.desk().entries().size(), recorded ? 1u : 0u);
    }
}

TEST_F(CheckInStationTest, AStrangerIsAdmittedOnceAsANewRowAndFoundByNameAfterwards) {
    CheckInStation& s = open();
    s.choose(Morning, answer(No));
    ASSERT_TRUE(s.scan(StrangerCode).result.outcome == CheckInOutcome::NotInList);

    // The table refuses him: nothing is recorded, and he is no longer offered.
    EXPECT_FALSE(s.admit([](const TableRow&) { return 0; }));
    EXPECT_FALSE(s.canAdmit());
    EXPECT_TRUE(s.desk().entries().empty());

    s.scan(StrangerCode);
    int added = 0;
    const auto addRow = [&](const TableRow& row) {
        EXPECT_EQ(row[col::Familienname], u"Neu");
        table.appendNewRow();
        TableRow cells = row;
        JudgeTable::moveCells(table.row(table.lastRow()), cells);
        ++added;
        return table.lastRow();
    };
    const std::optional<CheckInResult> admitted = s.admit(addRow);
    ASSERT_TRUE(admitted);
    EXPECT_EQ(admitted->outcome, CheckInOutcome::CheckedIn);
    EXPECT_EQ(s.desk().entries().back().way, CheckInWay::Admitted);
    EXPECT_FALSE(s.admit(addRow));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(s.findNames(u"nina neu"), std::vector<int>{4});
    EXPECT_EQ(s.scan(StrangerCode).result.outcome, CheckInOutcome::AlreadyCheckedIn);
}

TEST_F(CheckInStationTest, ANameIsFoundInEitherOrderFromTwoToSixtyCharacters) {
    // Twenty judges named Lang, of whom only the first twelve are offered.
    for (int i = 0; i < 20; ++i) {
        table.appendNewRow();
        table.setCell(col::Familienname, table.lastRow(), u"Lang");
        table.setCell(col::Vorname, table.lastRow(), u"Kai " + decodeUtf8(std::to_string(i)));
    }
    CheckInStation& s = open();
    std::vector<int> firstTwelveLangs;
    for (int row = 4; row < 16; ++row) {
        firstTwelveLangs.push_back(row);
    }
    struct Case {
        std::u16string_view typed;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {u"ke", {2}},
        {u"  ina keller ", {2}},
        {u"Keller Ina", {2}},
        {u"ozkan l", {3}},
        {u"LEYLA ÖZKAN", {3}},
        {u"ü", {}},
        {u"ürgen", {1}},
        // A club is no name.
        {u"Nord", {}},
        {u"Müller;Jürgen", {}},
        {u"lang", firstTwelveLangs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.findNames(c.typed), c.rows) << toUtf8(c.typed);
    }
}

// A name is looked for up to 60 characters; beyond that the line is a scan's, even where the
// judge's names would hold it.
TEST_F(CheckInStationTest, ANameOfMoreThanSixtyCharactersIsNoName) {
    const std::u16string longName(58, u'x');
    table.appendNewRow();
    table.setCell(col::Familienname, table.lastRow(), longName);
    table.setCell(col::Vorname, table.lastRow(), u"Al");
    CheckInStation& s = open();
    EXPECT_EQ(s.findNames(longName + u" a"), std::vector<int>{4});
    EXPECT_TRUE(s.findNames(longName + u" al").empty());
}

// The count per club groups as the reports do, by the club's ID where it has one and else by
// its name as people write it; the club is named as its first check-in has it.
TEST_F(CheckInStationTest, TheCountPerClubGroupsAsTheReportsDo) {
    table = test::tableOf({
        {u"A", u"Eins", u"SV Blautal", u"4711", u"1"},
        {u"B", u"Zwei", u"SV Blautal e.V.", u"4711", u"2"},
        {u"C", u"Drei", u"Ölper SC", u"", u"3"},
        {u"D", u"Vier", u"ölper sc", u"", u"4"},
        {u"E", u"Fünf", u"Oberhausen", u"", u"5"},
        {u"F", u"Sechs", u"Post SV", u"100", u"6"},
        {u"G", u"Sieben", u"Post SV", u"200", u"7"},
    });
    CheckInStation& s = open();
    EXPECT_TRUE(s.clubCounts().empty());
    s.choose(Morning, answer(No));
    for (int row = 1; row <= 7; ++row) {
        ASSERT_EQ(s.enter(u"", row).result.outcome, CheckInOutcome::CheckedIn);
    }
    // German order: Ö with O.
    EXPECT_EQ(s.clubCounts(), (std::vector<ClubCount>{{u"Oberhausen", 1},
                                                      {u"Ölper SC", 2},
                                                      {u"Post SV", 1},
                                                      {u"Post SV", 1},
                                                      {u"SV Blautal", 2}}));
    // The report of the session lists the same clubs in the same order with the same counts.
    std::vector<ClubCount> reported;
    const Report report = attendanceReport(s.present(), Morning.number);
    const ReportTable& counted = report.tables.at(1);
    for (std::size_t row = 0; row < counted.sumRows.at(0); ++row) {
        reported.push_back({counted.rows[row][0], std::stoi(toUtf8(counted.rows[row][1]))});
    }
    EXPECT_EQ(reported, s.clubCounts());
    s.choose(Afternoon, answer(No));
    EXPECT_TRUE(s.clubCounts().empty());
}

// A session with check-ins that a meet file names otherwise changes only on the user's word;
// either way the kept file follows, and a file that cannot be kept is said and tried again.
TEST_F(CheckInStationTest, SessionsWithCheckInsChangeOnlyOnTheUsersWord) {
    CheckInStation& s = open();
    std::vector<StationChange> heard;
    s.subscribe([&](StationChange change) { heard.push_back(change); });
    s.choose(Morning, answer(No));
    s.enter(u"", 1);
    EXPECT_EQ(heard,
              (std::vector<StationChange>{StationChange::Sessions, StationChange::CheckIns}));

    const MeetSession renamed{1, u"18.12.2026", u"09:00", u"Vormittag"};
    const std::vector<MeetSession> file = {renamed, Afternoon};
    std::vector<std::u16string> failures;
    std::u16string asked;
    SessionMerge merge = s.addSessions(
        file,
        [&](const std::u16string& question) {
            asked = question;
            return No;
        },
        failures);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(asked, sessionQuestion(std::vector<SessionDifference>{{Morning, renamed}}));
    EXPECT_EQ(merge.added, 1);
    EXPECT_EQ(s.sessions(), (std::vector<MeetSession>{Morning, Afternoon}));

    // The kept file cannot be written: said, and the sessions still change.
    std::filesystem::remove(sessionsPathFor(list));
    std::filesystem::create_directory(sessionsPathFor(list));
    merge = s.addSessions(file, answer(Yes), failures);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(merge.changed, 1);
    EXPECT_EQ(s.chosen(), renamed);

    // Writable again, the next change keeps everything.
    std::filesystem::remove(sessionsPathFor(list));
    EXPECT_TRUE(s.choose(Afternoon, answer(No)).empty());
    CheckInStation& again = open();
    EXPECT_EQ(again.sessions(), (std::vector<MeetSession>{renamed, Afternoon}));
    EXPECT_EQ(again.chosen(), Afternoon);
}

} // namespace
} // namespace jurix
