/*
 * Tests DutyPlanModel, the plan state behind the duty plan window. It is opened over a judge list
 * and reads the template and the kept plan beside it. Session, lanes, check-ins and meet entries
 * steer what propose and candidatesFor offer. Every change is written to the plan file at once and
 * then announced to subscribers. FullDiskFiles makes writes fail, showing that a failed write
 * leaves plan, file and notices as they were. A broken kept plan is refused and not overwritten
 * until it is removed.
 */
#include "dutyplan/DutyPlanModel.h"
#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/DutyPlanRefused.h"

#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"

#include "PlanCases.h"
#include "TableTestSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace jurix {
namespace {

using Q = Qualification;
using test::linesOf;

// The local files, but a replacement can be made to fail as on a full disk.
class FullDiskFiles final : public TextFiles {
public:
    std::unique_ptr<ByteStream> openForReading(const std::string& path) override {
        return m_local.openForReading(path);
    }
    // Throws before any file is opened, so the kept files keep their old bytes.
    std::unique_ptr<LineWriter> openForReplacing(const std::string& path) override {
        if (full) {
            throw FileError(ENOSPC, path);
        }
        return m_local.openForReplacing(path);
    }
    // Tests set this to make every later replacement fail.
    bool full = false;

private:
    LocalTextFiles m_local;
};

// On four lanes: 0 Starter, 1 Auswerter, 2 to 5 Zeitnehmer Bahn 1 to 4.
const PositionTemplate Positions = {{u"Starter", 1, 0, Q::ST, u"STA"},
                                    {u"Auswerter", 1, 0, Q::AW, u"OTH"},
                                    {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};

// Cells: Familienname, Vorname, Verein, Vereins-ID, Lizenz-Nr, WKR, ST, AW, SCH, FW, MWD.
const JudgeTable List = test::tableOf({
    {u"Adam", u"Ida", u"SV Blautal", u"4711", u"", u"ja", u"ja", u"ja", u"nein", u"nein", u"W"},
    {u"Berg", u"Tom", u"SV Blautal", u"4711", u"", u"ja", u"ja", u"nein", u"nein", u"nein", u"M"},
    {u"Çelik", u"Mia", u"TSV Nord", u"", u"", u"ja", u"nein", u"nein", u"nein", u"nein", u"W"},
    {u"Dorn", u"Ben", u"TSV Nord", u"", u"", u"nein", u"nein", u"nein", u"nein", u"nein", u"M"},
});

// Numbers count from 1: row(1) is Adam, row(2) Berg, row(3) Çelik and row(4) Dorn.
JudgeFields row(int number) {
    return judgeFieldsOf(List.row(number));
}

class PlanModel : public testing::Test {
protected:
    PlanModel() {
        // The template is written before open, so the model takes these three rows instead of the
        // default.
        writeTemplate(m_files, templatePathFor(listPath()), Positions);
        m_model.subscribe([this] { ++m_notices; });
        m_model.open(List);
        m_model.setLanes(4);
        // The notices from open and setLanes are dropped, so each test counts only its own
        // changes.
        m_notices = 0;
    }

    std::string listPath() const { return m_folder.file("liste.csv"); }
    std::string keptBytes() const { return test::readBytes(dutyPlanPathFor(listPath())); }

    test::TempFolder m_folder;
    FullDiskFiles m_files;
    // Declared after the folder and the files, so both exist when the model is built from them.
    DutyPlanModel m_model{m_files, listPath()};
    int m_notices = 0;
};

TEST_F(PlanModel, KeepsEveryChangeAtOnce) {
    m_model.setSession({3, u"08.06.2025", u"09:00", u"Sonntag"});
    // Berg takes the starter's place and Adam the Auswerter's, the only AW-qualified judge. Çelik
    // takes lane 1. No judge is placed twice in the session, and Dorn qualifies for nothing, so
    // lanes 2 to 4 stay open.
    m_model.propose();
    EXPECT_EQ(linesOf(m_model.plan()),
              (std::vector<std::string>{
                  "Starter: Berg, Tom (Vorschlag)", "Auswerter: Adam, Ida (Vorschlag)",
                  "Zeitnehmer Bahn 1: Çelik, Mia (Vorschlag)", "Zeitnehmer Bahn 2: offen",
                  "Zeitnehmer Bahn 3: offen", "Zeitnehmer Bahn 4: offen"}));
    // Berg by hand on lane 2 leaves the starter's place; then Adam is fixed where he is.
    EXPECT_EQ(m_model.assign(3, row(2)), u"");
    m_model.setFixed(1, true);
    m_model.clear(2);
    // The starter and lanes 1, 3 and 4 are open.
    EXPECT_EQ(m_model.openPositionsText(3), u"offen: 1 Starter, 3 Zeitnehmer");
    EXPECT_EQ(m_model.positionOf(row(2), 3), u"Zeitnehmer Bahn 2");
    EXPECT_EQ(m_model.positionOf(row(4), 3), std::nullopt);
    // One notice for each change: session, proposal, assignment, fixing and clearing.
    EXPECT_EQ(m_notices, 5);
    EXPECT_NE(keptBytes().find("3;Auswerter;1;Adam;Ida;SV Blautal;4711;;Hand\r\n"
                               "3;Zeitnehmer;1;;;;;;offen\r\n"
                               "3;Zeitnehmer;2;Berg;Tom;SV Blautal;4711;;Hand\r\n"),
              std::string::npos)
        << keptBytes();

    // Another window over the same list sees the same plan; the proposal keeps what is held.
    DutyPlanModel again(m_files, listPath());
    again.open(List);
    again.setSession({3, {}, {}, {}});
    EXPECT_EQ(again.lanes(), 4);
    EXPECT_EQ(again.plan(), m_model.plan());
    // Entries made by hand stay. Çelik returns to lane 1, but no one is left for the starter,
    // since Adam and Berg are already held.
    again.propose();
    EXPECT_EQ(linesOf(again.plan()),
              (std::vector<std::string>{"Starter: offen", "Auswerter: Adam, Ida (Hand)",
                                        "Zeitnehmer Bahn 1: Çelik, Mia (Vorschlag)",
                                        "Zeitnehmer Bahn 2: Berg, Tom (Hand)",
                                        "Zeitnehmer Bahn 3: offen", "Zeitnehmer Bahn 4: offen"}));
}

TEST_F(PlanModel, AChangeThatCannotBeKeptChangesNothing) {
    m_model.propose();
    const SessionPlan before = m_model.plan();
    const std::string kept = keptBytes();
    m_notices = 0;
    m_files.full = true;
    // Each of these changes must write a file, so each one throws. The checks below show none of
    // them took effect.
    EXPECT_THROW(m_model.assign(0, row(1)), FileError);
    EXPECT_THROW(m_model.clear(0), FileError);
    EXPECT_THROW(m_model.setFixed(0, true), FileError);
    EXPECT_THROW(m_model.setLanes(6), FileError);
    // Changing the template also writes the template file, which fails the same way.
    EXPECT_THROW(m_model.setTemplate(defaultTemplate()), FileError);
    EXPECT_EQ(m_model.plan(), before);
    EXPECT_EQ(m_model.lanes(), 4);
    EXPECT_EQ(m_model.positionTemplate(), Positions);
    EXPECT_EQ(keptBytes(), kept);
    EXPECT_EQ(m_notices, 0);
}

TEST_F(PlanModel, AssignsOnlyTheQualifiedAndWarnsOfASwimmer) {
    try {
        // Position 1 is the Auswerter, which needs AW.
        m_model.assign(1, row(2));
        ADD_FAILURE() << "Berg is no Auswerter";
    } catch (const DutyPlanRefused& refused) {
        EXPECT_STREQ(refused.what(), "Berg, Tom (SV Blautal) hat die Qualifikation AW nicht, die "
                                     "die Position Auswerter braucht.");
    }
    MeetEntries entries;
    entries.clubs = {{u"TSV Nord", u"", u"GER"}};
    // The swimmer is spelled "Celik" without the cedilla, belongs to club index 0 and swims in
    // session 1, from the file "nord.dsv7".
    entries.swimmers = {{u"Celik", u"Mia", 0, {1}, u"nord.dsv7"}};
    m_model.setMeetEntries(entries);
    // Matched to Çelik despite the different spelling of the first letter.
    EXPECT_TRUE(m_model.swims(row(3)));
    // The session is 1 by default. The assignment is still made, and the warning is only returned.
    EXPECT_EQ(
        m_model.assign(2, row(3)),
        u"Çelik, Mia (TSV Nord) ist laut \"nord.dsv7\" im Abschnitt 1 als Schwimmer gemeldet, "
        u"ist aber von Hand als Zeitnehmer Bahn 1 eingeteilt.");
    EXPECT_EQ(m_model.plan().assignments[2].judge, row(3));
}

// Once judges are checked in for the session, only they are candidates, and the check-in window
// can say where each one sits.
TEST_F(PlanModel, ProposesFromThoseCheckedIn) {
    // Adam and Çelik check in for session 1, Berg for session 2. The model's session is 1.
    m_model.setCheckIns(
        std::vector<JournalEntry>{test::checkIn(row(3), 1, "2025-06-07T08:01:00+02:00"),
                                  test::checkIn(row(1), 1, "2025-06-07T08:02:00+02:00"),
                                  test::checkIn(row(2), 2, "2025-06-07T08:03:00+02:00")});
    EXPECT_TRUE(m_model.isCheckedIn(row(1)));
    EXPECT_FALSE(m_model.isCheckedIn(row(2)));
    // Only Adam and Çelik are candidates. The starter comes first in the order, so Adam is placed
    // there and the Auswerter stays open.
    m_model.propose();
    EXPECT_EQ(linesOf(m_model.plan()),
              (std::vector<std::string>{"Starter: Adam, Ida (Vorschlag)", "Auswerter: offen",
                                        "Zeitnehmer Bahn 1: Çelik, Mia (Vorschlag)",
                                        "Zeitnehmer Bahn 2: offen", "Zeitnehmer Bahn 3: offen",
                                        "Zeitnehmer Bahn 4: offen"}));
    EXPECT_EQ(m_model.positionOf(row(1), 1), u"Starter");
    EXPECT_EQ(m_model.openPositionsText(1), u"offen: 1 Auswerter, 3 Zeitnehmer");
    // A session without a plan yet has all its positions open.
    EXPECT_EQ(m_model.openPositionsText(2), u"offen: 1 Starter, 1 Auswerter, 4 Zeitnehmer");
}

TEST_F(PlanModel, OffersTheQualifiedCandidatesByName) {
    // Collects the names of the candidates for a position that match the search, in the order
    // offered.
    const auto names = [this](std::size_t position, std::u16string_view search) {
        std::vector<std::string> found;
        for (const Candidate& candidate : m_model.candidatesFor(position, search)) {
            found.push_back(toUtf8(judgeName(candidate.judge)));
        }
        return found;
    };
    // Position 0 is the starter, so only the ST-qualified Adam and Berg are offered.
    EXPECT_EQ(names(0, u""), (std::vector<std::string>{"Adam, Ida", "Berg, Tom"}));
    EXPECT_EQ(names(2, u"celik"), (std::vector<std::string>{"Çelik, Mia"}));
    // Name parts may be given in either order.
    EXPECT_EQ(names(2, u"Tom Berg"), (std::vector<std::string>{"Berg, Tom"}));
    // One letter is no search yet.
    EXPECT_EQ(names(2, u"B").size(), 3u);
    // The announcer's place needs nothing: everybody.
    EXPECT_EQ(names(0, u"Dorn"), std::vector<std::string>());
}

TEST_F(PlanModel, MovesThePlansToOtherLanesAndTemplates) {
    m_model.setLanes(5);
    // Index 6 is Zeitnehmer Bahn 5 on five lanes.
    m_model.assign(6, row(3));
    m_model.assign(0, row(1));
    // Dropping lane 5 removes Çelik's assignment, and the warning says so.
    m_model.setLanes(4);
    EXPECT_EQ(m_model.warnings(),
              (std::vector<std::u16string>{u"Abschnitt 1: Die Position \"Zeitnehmer Bahn 5\" "
                                           u"entfällt; Çelik, Mia (TSV Nord) ist dort nicht mehr "
                                           u"eingeteilt."}));
    // Four lanes give six positions again.
    EXPECT_EQ(m_model.plan().assignments.size(), 6u);
    // Below the smallest pool there is none.
    m_model.setLanes(3);
    EXPECT_EQ(m_model.lanes(), 4);

    PositionTemplate renamed = Positions;
    renamed[0].position = u"Starterin";
    // The new template is written to its file. Adam's starter place has no position under the new
    // name, so it is dropped.
    m_model.setTemplate(renamed);
    EXPECT_EQ(readTemplate(m_files, templatePathFor(listPath())), renamed);
    // Only the template change's warning remains; the earlier lane warning is gone.
    EXPECT_EQ(m_model.warnings(),
              (std::vector<std::u16string>{u"Abschnitt 1: Die Position \"Starter\" entfällt; "
                                           u"Adam, Ida (SV Blautal) ist dort nicht mehr "
                                           u"eingeteilt."}));
}

TEST_F(PlanModel, RefusesABrokenKeptPlanAndKeepsWhatItHas) {
    m_model.propose();
    const SessionPlan before = m_model.plan();
    test::writeBytes(dutyPlanPathFor(listPath()), "kaputt\n");
    // The kept file is refused on open, and the plan read before stays in the model.
    EXPECT_THROW(m_model.open(List), DutyPlanRefused);
    EXPECT_EQ(m_model.plan(), before);
    // The file a person may still mend is not overwritten by what the model holds.
    EXPECT_THROW(m_model.clear(0), DutyPlanRefused);
    EXPECT_THROW(m_model.setTemplate(defaultTemplate()), DutyPlanRefused);
    EXPECT_EQ(keptBytes(), "kaputt\n");
    EXPECT_EQ(readTemplate(m_files, templatePathFor(listPath())), Positions);
    // Mended, it is read again and changes are kept.
    std::filesystem::remove(dutyPlanPathFor(listPath()));
    // With the broken file gone, open starts from the model's positions and changes are written
    // again.
    m_model.open(List);
    m_model.clear(0);
    EXPECT_NE(keptBytes().find("1;Starter;1;;;;;;offen\r\n"), std::string::npos);
}

} // namespace
} // namespace jurix
