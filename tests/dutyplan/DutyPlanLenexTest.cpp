/*
 * Tests dutyPlanLenex, which turns one session plan into a Lenex document for the meet software.
 * The meet data comes from lenexMeetOf, either without meet entries or with them. Each document is
 * written to a temporary folder, plain or zipped with zippedLenex, and read back with the
 * program's own importers: readJudgeFile, readMeetSessions and readMeetEntries. This checks that
 * judges, qualifications, the session, clubs and promised judges survive the round trip.
 */
#include "dutyplan/DutyPlanLenex.h"

#include "judgefiles/JudgeFile.h"
#include "judgefiles/MeetEntries.h"
#include "judgefiles/MeetSessions.h"
#include "platform/LocalTextFiles.h"

#include "PlanCases.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using Q = Qualification;

// On four lanes this gives six positions: 0 referee, 1 to 4 timekeepers on lanes 1 to 4, 5
// announcer.
const PositionTemplate Positions = {{u"Schiedsrichter", 1, 0, Q::SCH, u"REF"},
                                    {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"},
                                    {u"Sprecher", 1, 0, Q::None, u"ANN"}};
// The session's date is given in German form. The Lenex carries it as "2025-06-07".
const MeetSession Afternoon{2, u"07.06.2025", u"15:00", u"Samstag Nachmittag"};

// Takes the club ID before the licence, but stores the licence first, as JudgeFields orders its
// members. Every official gets all four qualifications in the list.
JudgeFields official(std::u16string family, std::u16string given, std::u16string club,
                     std::u16string clubId, std::u16string licence, std::u16string mwd) {
    return {std::move(family), std::move(given), std::move(club), std::move(licence),
            std::move(clubId), u"SCH WKR ST AW", std::move(mwd)};
}

// Names the XML must escape, a diverse judge and one without club ID or licence.
const std::vector<JudgeFields> Judges = {
    official(u"Brandstätter", u"Jürgen", u"SV Blautal 1921", u"4711", u"KR-12", u"M"),
    official(u"van den Berg", u"Greta", u"SV Blautal 1921", u"4711", u"KR-33", u"W"),
    official(u"O'Neil & \"Söhne\"", u"<Ann>", u"Schwimmfreunde Ostheim", u"6031", u"KR-45", u"D"),
    official(u"Lange", u"Eva", u"TSV Nord", u"", u"", u"W"),
};

SessionPlan plan() {
    // The session gets number 2, matching Afternoon.
    SessionPlan plan = openPlan(2, sessionPositions(Positions, 4));
    // Referee, timekeepers on lanes 1 and 3, the announcer; lanes 2 and 4 open.
    for (const auto& [position, judge] :
         {std::pair(0, 0), std::pair(1, 1), std::pair(3, 2), std::pair(5, 3)}) {
        // Each pair holds a position index and a judge index into Judges.
        plan.assignments[position].judge = Judges[static_cast<std::size_t>(judge)];
        plan.assignments[position].kind = AssignmentKind::Proposed;
    }
    return plan;
}

// "Familienname | Vorname | Verein | Vereins-ID | Lizenz-Nr | MWD" of each judge.
std::vector<std::string> judgeLines(const std::vector<TableRow>& rows) {
    std::vector<std::string> lines;
    for (const TableRow& row : rows) {
        std::string line;
        for (const int column : {col::Familienname, col::Vorname, col::Verein, col::VereinsId,
                                 col::LizenzNr, col::MWD}) {
            // The separator goes only between columns, never before the first.
            line += (line.empty() ? "" : " | ") + toUtf8(row[static_cast<std::size_t>(column)]);
        }
        lines.push_back(line);
    }
    return lines;
}

class PlanLenex : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = m_folder.file(name);
        test::writeBytes(path, bytes);
        return path;
    }

    test::TempFolder m_folder;
    LocalTextFiles m_files;
};

// The meet software gets the same judges the list has, however it reads them: plain or zipped.
TEST_F(PlanLenex, TheProgramsOwnImportReadsTheSameJudges) {
    // With no meet entries, the meet data comes from the session alone.
    const std::string lef = dutyPlanLenex(lenexMeetOf(nullptr, Afternoon), Afternoon, plan());
    // The diverse judge's MWD is expected empty after the round trip. The judge without club ID
    // and licence has empty cells there.
    const std::vector<std::string> expected = {
        "Brandstätter | Jürgen | SV Blautal 1921 | 4711 | KR-12 | M",
        "van den Berg | Greta | SV Blautal 1921 | 4711 | KR-33 | W",
        "O'Neil & \"Söhne\" | <Ann> | Schwimmfreunde Ostheim | 6031 | KR-45 | ",
        "Lange | Eva | TSV Nord |  |  | W"};
    // The same document is read twice, once as is and once zipped under the entry name "plan.lef".
    for (const auto& [name, bytes] :
         {std::pair<std::string, std::string>("plan.lef", lef),
          std::pair<std::string, std::string>("plan.lxf", zippedLenex(lef, "plan.lef"))}) {
        const JudgeFileContent content = readJudgeFile(m_files, write(name, bytes));
        EXPECT_EQ(judgeLines(content.rows), expected) << name;
        // The referee's role gives every qualification, the announcer's none.
        EXPECT_EQ(content.rows.at(0)[col::SCH], u"ja") << name;
        EXPECT_EQ(content.rows.at(3)[col::WKR], u"nein") << name;
    }
}

// The session as the check-in knows it, and each club's judges in it, as the meet's files are
// read.
TEST_F(PlanLenex, NamesTheSessionAndTheJudgesOfEachClubInIt) {
    const std::string path =
        write("plan.lef", dutyPlanLenex(lenexMeetOf(nullptr, Afternoon), Afternoon, plan()));
    EXPECT_EQ(readMeetSessions(m_files, path), std::vector<MeetSession>{Afternoon});
    const MeetEntries read = readMeetEntries(m_files, {path});
    // Without meet entries, the meet is named after the session, has no city and has nation "GER".
    EXPECT_EQ(read.meetName, u"Samstag Nachmittag");
    EXPECT_EQ(read.meetCity, u"");
    EXPECT_EQ(read.meetNation, u"GER");
    // Three clubs: the two Blautal judges share one.
    ASSERT_EQ(read.clubs.size(), 3u);
    // The keys are a club index and a session number, the values a judge count. The first club
    // promises two judges for session 2, the others one each.
    EXPECT_EQ(read.promisedJudges,
              (std::map<std::pair<std::size_t, int>, int>{{{0, 2}, 2}, {{1, 2}, 1}, {{2, 2}, 1}}));

    const std::string lef = test::readBytes(path);
    // Official IDs follow the order of Judges. Only the per-lane judge carries a lane number, here
    // 3 for the third judge.
    EXPECT_NE(lef.find("<JUDGE officialid=\"1\" role=\"REF\" />"), std::string::npos) << lef;
    EXPECT_NE(lef.find("<JUDGE officialid=\"3\" role=\"TIK\" number=\"3\" />"), std::string::npos)
        << lef;
    EXPECT_NE(lef.find("<SESSION number=\"2\" date=\"2025-06-07\" daytime=\"15:00\""),
              std::string::npos)
        << lef;

    MeetEntries entries;
    entries.meetName = u"Pfingstschwimmen";
    entries.meetCity = u"Grünwiesen";
    entries.meetNation = u"AUT";
    // With meet entries, the meet's name, city and nation come from them instead of the session.
    const std::string fromEntries =
        write("meet.lef", dutyPlanLenex(lenexMeetOf(&entries, Afternoon), Afternoon, plan()));
    const MeetEntries again = readMeetEntries(m_files, {fromEntries});
    EXPECT_EQ(again.meetName, u"Pfingstschwimmen");
    EXPECT_EQ(again.meetCity, u"Grünwiesen");
    EXPECT_EQ(again.meetNation, u"AUT");
}

} // namespace
} // namespace jurix
