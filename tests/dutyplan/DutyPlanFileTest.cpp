/*
 * Tests the duty plan file kept beside a judge list. writeDutyPlan writes each session's positions
 * as semicolon-separated lines under a fixed nine-field header. readDutyPlan turns the file back
 * into KeptLine values, or throws DutyPlanRefused with a message naming the line. keptLanes and
 * keptSessions rebuild session plans from those lines against a position template and the judge
 * list, and warn of judges or positions that no longer fit. keptPositions answers where a judge
 * served, dutyPlanReport builds the printout, and planFileKindOf picks the output format from a
 * file name.
 */
#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/DutyPlanRefused.h"
#include "dutyplan/DutyPlanReport.h"
#include "dutyplan/PlanOutput.h"

#include "platform/LocalTextFiles.h"

#include "PlanCases.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace jurix {
namespace {

using Q = Qualification;
using test::judge;

// With four lanes this expands to five positions in this order: Starter, then Zeitnehmer Bahn 1 to
// 4. So index 0 is the starter and index 2 is lane 2.
const PositionTemplate Positions = {{u"Starter", 1, 0, Q::ST, u"STA"},
                                    {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
// The exact first line of every plan file. Any other first line is refused, as the first refusal
// case shows.
const std::string Header = "Abschnitt;Position;Nr;Familienname;Vorname;Verein;Vereins-ID;"
                           "Lizenz-Nr;Art\r\n";

class KeptPlan : public testing::Test {
protected:
    // The plan file is derived from "liste.csv" in the temporary folder. The messages show its
    // name as "liste.csv.einsatzplan.csv".
    std::string path() const { return dutyPlanPathFor(m_folder.file("liste.csv")); }

    // Writes the bytes, then reads them as a plan. Returns the refusal's message, or an empty
    // string when the file is taken. Other exceptions are not caught.
    std::string refusal(const std::string& bytes) {
        test::writeBytes(path(), bytes);
        try {
            readDutyPlan(m_files, path());
        } catch (const DutyPlanRefused& refused) {
            return refused.what();
        }
        return {};
    }

    test::TempFolder m_folder;
    LocalTextFiles m_files;
};

TEST_F(KeptPlan, IsWrittenWholeAndReadBack) {
    // A judge the list will also hold, so reading back restores his qualifications "WKR ST".
    const JudgeFields adam = judge(u"Adam", u"Ida", u"WKR ST", u"SV Blautal", u"4711", u"KR-1");
    // A family name a spreadsheet would take for a formula, and a club that contains the
    // separator. Both must come back unchanged.
    const JudgeFields formula = judge(u"=1+1", u"Max", u"WKR", u"TSV; Nord", u"");
    // Session 1 starts with all five positions open. Only the assigned ones change below.
    SessionPlan morning = openPlan(1, sessionPositions(Positions, 4));
    morning.assignments[0] = {morning.assignments[0].position, adam, AssignmentKind::ByHand};
    morning.assignments[2] = {morning.assignments[2].position, formula, AssignmentKind::Proposed};
    const SessionPlan afternoon = openPlan(3, sessionPositions(Positions, 4));
    const std::vector<SessionPlan> plans = {morning, afternoon};
    // Both sessions go into one file, in the order of the vector.
    writeDutyPlan(m_files, path(), plans);

    const std::string bytes = test::readBytes(path());
    // Kinds are written as "Hand", "Vorschlag" or "offen", and an open position has empty judge
    // fields. The formula gets a leading apostrophe and the club is quoted, so neither the
    // spreadsheet nor the separator changes them.
    EXPECT_TRUE(bytes.starts_with(Header +
                                  "1;Starter;1;Adam;Ida;SV Blautal;4711;KR-1;Hand\r\n"
                                  "1;Zeitnehmer;1;;;;;;offen\r\n"
                                  "1;Zeitnehmer;2;'=1+1;Max;\"TSV; Nord\";;;Vorschlag\r\n"))
        << bytes;
    // The afternoon session is written after the morning one, so the last line is session 3, lane
    // 4.
    EXPECT_TRUE(bytes.ends_with("3;Zeitnehmer;4;;;;;;offen\r\n")) << bytes;

    const std::vector<KeptLine> lines = readDutyPlan(m_files, path());
    // One line per position of each session: 2 sessions times 5 positions.
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_EQ(keptLanes(lines, Positions), 4);
    // The list knows Adam with his qualifications; the other one is kept as the plan names him.
    const std::vector<JudgeFields> list = {adam};
    // The last argument is only the name shown in warnings.
    const KeptSessions kept = keptSessions(lines, Positions, 4, list, u"liste.csv.einsatzplan.csv");
    SessionPlan expected = morning;
    // The file carries no qualifications or MWD. So a judge missing from the list comes back
    // without them.
    expected.assignments[2].judge->qualifications.clear();
    expected.assignments[2].judge->mwd.clear();
    EXPECT_EQ(kept.plans, (std::vector<SessionPlan>{expected, afternoon}));
    EXPECT_EQ(kept.warnings,
              (std::vector<std::u16string>{
                  u"Der Einsatzplan \"liste.csv.einsatzplan.csv\" nennt im Abschnitt 1 als "
                  u"Zeitnehmer Bahn 2 =1+1, Max (TSV; Nord), der nicht in der Liste steht."}));
}

// Fewer lanes, or a position gone from the template: the judges there are named, the rest of
// the plan stays.
TEST_F(KeptPlan, NamesTheJudgesWhosePositionsAreGone) {
    // Session 2 only, with a position the template lacks and lanes 8 and 9.
    test::writeBytes(path(), Header + "2;Starter;1;Adam;Ida;SV Blautal;4711;;Hand\r\n"
                                      "2;Sprecher;1;Berg;Tom;SV Blautal;4711;;Vorschlag\r\n"
                                      "2;Zeitnehmer;8;Celik;Mia;SV Blautal;4711;;Vorschlag\r\n"
                                      "2;Zeitnehmer;9;;;;;;offen\r\n");
    const std::vector<KeptLine> lines = readDutyPlan(m_files, path());
    // Lane 9 is the highest lane in the lines, even though it is open.
    EXPECT_EQ(keptLanes(lines, Positions), 9);
    const std::vector<JudgeFields> list = {judge(u"Adam", u"Ida", u"ST"),
                                           judge(u"Berg", u"Tom", u"WKR"),
                                           judge(u"Celik", u"Mia", u"WKR")};
    // Built for 8 lanes. Lane 9 is dropped, and because it was open it causes no warning.
    const KeptSessions kept = keptSessions(lines, Positions, 8, list, u"plan.csv");
    // The file held only session 2, so the first plan is that session. Lanes with no line stay
    // open.
    EXPECT_EQ(test::linesOf(kept.plans.at(0)),
              (std::vector<std::string>{"Starter: Adam, Ida (Hand)", "Zeitnehmer Bahn 1: offen",
                                        "Zeitnehmer Bahn 2: offen", "Zeitnehmer Bahn 3: offen",
                                        "Zeitnehmer Bahn 4: offen", "Zeitnehmer Bahn 5: offen",
                                        "Zeitnehmer Bahn 6: offen", "Zeitnehmer Bahn 7: offen",
                                        "Zeitnehmer Bahn 8: Celik, Mia (Vorschlag)"}));
    EXPECT_EQ(kept.warnings,
              (std::vector<std::u16string>{
                  u"Der Einsatzplan \"plan.csv\" nennt im Abschnitt 2 die Position \"Sprecher\" "
                  u"Nr. 1 mit Berg, Tom (SV Blautal); die Vorlage hat diese Position nicht, der "
                  u"Einsatz fällt weg."}));
}

TEST_F(KeptPlan, RefusesABadFileNamingItsLine) {
    // A plan file that does not exist reads as empty and is not refused.
    EXPECT_TRUE(readDutyPlan(m_files, path()).empty());
    const std::string start = "Der Einsatzplan \"liste.csv.einsatzplan.csv\"";
    const std::pair<std::string, std::string> cases[] = {
        {"Abschnitt;Position\r\n",
         start + " ist kein Einsatzplan: Seine erste Zeile ist nicht \"Abschnitt;Position;Nr;"
                 "Familienname;Vorname;Verein;Vereins-ID;Lizenz-Nr;Art\"."},
        {Header + "1;Starter;1;;;;;;offen\r\nx;Starter;1;;;;;;offen\r\n",
         start + ", Zeile 3: \"Abschnitt\" ist keine ganze Zahl von 1 bis 9999: \"x\"."},
        {Header + "1;Starter;0;;;;;;offen\r\n",
         start + ", Zeile 2: \"Nr\" ist keine ganze Zahl von 1 bis 99: \"0\"."},
        {Header + "1;Starter;1;Adam;Ida;;;;fest\r\n",
         start + ", Zeile 2: \"Art\" ist weder \"Hand\" noch \"Vorschlag\" noch \"offen\": "
                 "\"fest\"."},
        {Header + "1;Starter;1;;;SV Blautal;;;Hand\r\n",
         start + ", Zeile 2: Die Position ist als besetzt eingetragen, nennt aber keinen "
                 "Kampfrichter."},
        {Header + "1;Starter;1;;;;;offen\r\n",
         start + ", Zeile 2: Eine Zeile des Einsatzplans hat neun Felder, diese hat 8."},
        {Header + "1;;1;;;;;;offen\r\n", start + ", Zeile 2: Die Position hat keinen Namen."},
        {Header + "1;Starter;1;\"Adam;Ida;;;;Hand\r\n",
         start + ", Zeile 2: Die Zeile lässt sich nicht lesen: Ein Anführungszeichen oder ein "
                 "\"\\\" steht falsch."},
    };
    // Each case overwrites the same file before it is read.
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(refusal(bytes), expected) << bytes;
    }
}

// The printout to post at the pool: the lane in a column of its own, an open position saying so
// in the table and below it.
// The positions come from the template kept beside the plan's list, else from the usual one,
// which has no "Startrichter"; a judge or session the plan does not hold, or a plan that is not
// there, names none.
TEST_F(KeptPlan, NamesThePositionEachJudgeServed) {
    const PositionTemplate own = {{u"Startrichter", 1, 0, Q::ST, u"STA"},
                                  {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
    // The template lives beside the list, so keptPositions finds the position names through the
    // list's path.
    const std::string templatePath = templatePathFor(m_folder.file("liste.csv"));
    writeTemplate(m_files, templatePath, own);
    test::writeBytes(path(), Header + "1;Startrichter;1;Adam;Ida;SV Blautal;4711;KR-1;Hand\r\n"
                                      "1;Zeitnehmer;3;Berg;Eva;TSV Nord;;;Vorschlag\r\n");
    // Spelled in capitals and with a longer club name than the plan line. It still matches, so the
    // lookup does not compare these fields exactly as written.
    const JudgeFields adam =
        judge(u"ADAM", u"Ida", u"WKR ST", u"SV Blautal 1921", u"4711", u"KR-1");
    const JudgeFields berg = judge(u"Berg", u"Eva", u"WKR", u"TSV Nord", u"");

    // A lookup from a judge and a session number to the position label, or nullopt.
    const PositionLookup served = keptPositions(m_files, path());
    EXPECT_EQ(served(adam, 1), u"Startrichter");
    EXPECT_EQ(served(berg, 1), u"Zeitnehmer Bahn 3");
    EXPECT_EQ(served(adam, 2), std::nullopt);
    // Same family and club as Berg, but another given name: no match.
    EXPECT_EQ(served(judge(u"Berg", u"Udo", u"WKR", u"TSV Nord", u""), 1), std::nullopt);

    // Without the file the default template applies. It has no "Startrichter", so Adam's line no
    // longer names a position, while the Zeitnehmer line still does.
    std::filesystem::remove(templatePath);
    EXPECT_EQ(keptPositions(m_files, path())(adam, 1), std::nullopt);
    EXPECT_EQ(keptPositions(m_files, path())(berg, 1), u"Zeitnehmer Bahn 3");
    EXPECT_EQ(keptPositions(m_files, m_folder.file("fehlt.csv"))(berg, 1), std::nullopt);
}

TEST(DutyPlanReport, NamesLaneJudgeAndClub) {
    const PositionTemplate positions = {{u"Schwimmrichter", 2, 0, Q::WKR, u"JOS"},
                                        {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
    // Two fixed referees and four lanes give six positions. Index 1 is Schwimmrichter 2 and index
    // 4 is Zeitnehmer Bahn 3.
    SessionPlan plan = openPlan(2, sessionPositions(positions, 4));
    plan.assignments[1].judge = judge(u"Adam", u"Ida", u"WKR");
    plan.assignments[1].kind = AssignmentKind::Proposed;
    plan.assignments[4].judge = judge(u"Berg", u"", u"WKR", u"");
    plan.assignments[4].kind = AssignmentKind::ByHand;
    // The empty time is left out of the title.
    const Report printout = dutyPlanReport(plan, {2, u"07.06.2025", u"", u"Samstag Nachmittag"});
    EXPECT_EQ(printout.title, u"Einsatzplan Abschnitt 2 (07.06.2025, Samstag Nachmittag)");
    const ReportTable& report = printout.tables.at(0);
    EXPECT_EQ(report.columns,
              (std::vector<std::u16string>{u"Position", u"Bahn", u"Kampfrichter", u"Verein"}));
    // Numbered positions keep their number in the label with an empty lane cell. Per-lane
    // positions show the bare name with the lane in its own column. A judge without a given name
    // or club shows only the family name and an empty club.
    EXPECT_EQ(report.rows, (std::vector<std::vector<std::u16string>>{
                               {u"Schwimmrichter 1", u"", u"offen", u""},
                               {u"Schwimmrichter 2", u"", u"Adam, Ida", u"SV Blautal"},
                               {u"Zeitnehmer", u"1", u"offen", u""},
                               {u"Zeitnehmer", u"2", u"offen", u""},
                               {u"Zeitnehmer", u"3", u"Berg", u""},
                               {u"Zeitnehmer", u"4", u"offen", u""}}));
    // Open places are counted per template row: one of the two referees and three of the four
    // timekeepers.
    EXPECT_EQ(printout.notes,
              (std::vector<std::u16string>{u"offen: 1 Schwimmrichter, 3 Zeitnehmer"}));
}

TEST(PlanOutput, TheKindOfFileByItsEnding) {
    // The ending is compared without regard to case. Anything else, including "-" and a bare "pdf"
    // without a dot, is taken as CSV.
    const std::pair<const char*, PlanFileKind> cases[] = {
        {"plan.pdf", PlanFileKind::Pdf},   {"PLAN.PDF", PlanFileKind::Pdf},
        {"plan.lef", PlanFileKind::Lenex}, {"Plan.Lxf", PlanFileKind::ZippedLenex},
        {"plan.csv", PlanFileKind::Csv},   {"plan.txt", PlanFileKind::Csv},
        {"-", PlanFileKind::Csv},          {"pdf", PlanFileKind::Csv},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(planFileKindOf(name), kind) << name;
    }
}

} // namespace
} // namespace jurix
