/*
 * Tests how propose fills a session plan's open positions and how sessionCandidates picks the
 * judges it may use. planOf builds a plan from a position template and a lane count. propose then
 * gets candidates, the meet's other plans and the session's swimmers, changes the plan in place
 * and returns warnings. linesOf renders the plan as text lines for comparison. For check-in, a
 * journal goes through presentJudges, and sessionCandidates merges the result with the judge list.
 */
#include "dutyplan/Proposal.h"

#include "PlanCases.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using Q = Qualification;
using test::judge;
using test::linesOf;

// The third string holds qualification codes; Adam has ST and AW, while Fuchs, with none, is only
// placed on the Q::None position in these cases.
const JudgeFields Adam = judge(u"Adam", u"Ida", u"WKR ST AW");
const JudgeFields Berg = judge(u"Berg", u"Tom", u"WKR ST");
const JudgeFields Celik = judge(u"Celik", u"Mia", u"WKR");
const JudgeFields Dorn = judge(u"Dorn", u"Ben", u"WKR");
const JudgeFields Engel = judge(u"Engel", u"Lea", u"SCH WKR ST AW");
const JudgeFields Fuchs = judge(u"Fuchs", u"Ole", u"");

// A template entry written with 0, 1 yields one position per lane, one written with 1, 0 a single
// position. Starter plus Zeitnehmer with 4 lanes gives five assignments, index 0 the Starter and 1
// to 4 the lanes.
SessionPlan planOf(const PositionTemplate& positions, int lanes, int session = 1) {
    return openPlan(session, sessionPositions(positions, lanes));
}

// expected is the full output of linesOf after propose; what labels the failing case.
struct ProposalCase {
    const char* what;
    PositionTemplate positions;
    int lanes;
    std::vector<JudgeFields> candidates;
    std::vector<std::string> expected;
};

TEST(Proposal, FillsByTheRules) {
    const PositionTemplate starterAndAuswerter = {{u"Starter", 1, 0, Q::ST, u"STA"},
                                                  {u"Auswerter", 1, 0, Q::AW, u"OTH"}};
    const PositionTemplate timekeepers = {{u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
    // In the first case both hold ST, but only Adam holds AW, so Berg must start. In the second,
    // Fuchs lacks WKR and is skipped, the next four fill the four lanes and Engel is left over.
    const ProposalCase cases[] = {
        {"the only Auswerter is not made the starter",
         starterAndAuswerter,
         4,
         {Adam, Berg},
         {"Starter: Berg, Tom (Vorschlag)", "Auswerter: Adam, Ida (Vorschlag)"}},
        {"more judges than positions: the list's first",
         timekeepers,
         4,
         {Fuchs, Celik, Adam, Dorn, Berg, Engel},
         {"Zeitnehmer Bahn 1: Celik, Mia (Vorschlag)", "Zeitnehmer Bahn 2: Adam, Ida (Vorschlag)",
          "Zeitnehmer Bahn 3: Dorn, Ben (Vorschlag)", "Zeitnehmer Bahn 4: Berg, Tom (Vorschlag)"}},
        {"more positions than judges: the template's first",
         {{u"Schiedsrichter", 1, 0, Q::SCH, u"REF"},
          {u"Starter", 1, 0, Q::ST, u"STA"},
          {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"},
          {u"Sprecher", 1, 0, Q::None, u"ANN"}},
         4,
         {Fuchs, Engel, Celik},
         {"Schiedsrichter: Engel, Lea (Vorschlag)", "Starter: offen",
          "Zeitnehmer Bahn 1: Celik, Mia (Vorschlag)", "Zeitnehmer Bahn 2: offen",
          "Zeitnehmer Bahn 3: offen", "Zeitnehmer Bahn 4: offen",
          "Sprecher: Fuchs, Ole (Vorschlag)"}},
        {"a referee goes before a timekeeper",
         {{u"Schiedsrichter", 1, 0, Q::SCH, u"REF"}, {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}},
         4,
         {Engel},
         {"Schiedsrichter: Engel, Lea (Vorschlag)", "Zeitnehmer Bahn 1: offen",
          "Zeitnehmer Bahn 2: offen", "Zeitnehmer Bahn 3: offen", "Zeitnehmer Bahn 4: offen"}},
        {"nobody", starterAndAuswerter, 4, {}, {"Starter: offen", "Auswerter: offen"}},
    };
    // Each case also checks that proposing again gives an identical plan.
    for (const ProposalCase& c : cases) {
        SessionPlan plan = planOf(c.positions, c.lanes);
        const std::vector<JudgeFields> judges = c.candidates;
        // With no swimmers given, propose returns no warnings.
        EXPECT_EQ(propose(plan, test::candidatesOf(judges), {}, {}), std::vector<std::u16string>())
            << c.what;
        EXPECT_EQ(linesOf(plan), c.expected) << c.what;
        // The same again gives the same.
        SessionPlan again = plan;
        propose(again, test::candidatesOf(judges), {}, {});
        EXPECT_EQ(again, plan) << c.what;
    }
}

// The work is shared: a judge who sits in another session goes after one who does not, however
// early he stands in the list; the session's own plan in the meet does not count.
TEST(Proposal, JudgesWithFewerPositionsElsewhereGoFirst) {
    const PositionTemplate positions = {{u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
    // The counts elsewhere are Adam 2 (by hand and proposed alike), Berg 1 and Celik 0, since only
    // the afternoon's own plan holds Celik.
    SessionPlan morning = planOf(positions, 4, 1);
    morning.assignments[0].judge = Adam;
    morning.assignments[0].kind = AssignmentKind::ByHand;
    morning.assignments[1].judge = Berg;
    morning.assignments[1].kind = AssignmentKind::Proposed;
    morning.assignments[2].judge = Adam;
    morning.assignments[2].kind = AssignmentKind::Proposed;
    SessionPlan afternoon = planOf(positions, 4, 2);
    afternoon.assignments[3].judge = Celik;
    afternoon.assignments[3].kind = AssignmentKind::Proposed;
    const std::vector<SessionPlan> meet = {morning, afternoon};

    // Celik, Dorn and Engel, each with 0 positions elsewhere, take lanes 1 to 3 in list order.
    // Berg with 1 takes lane 4, and Adam with 2 stays out.
    SessionPlan plan = afternoon;
    propose(plan, test::candidatesOf({Adam, Berg, Celik, Dorn, Engel}), meet, {});
    EXPECT_EQ(linesOf(plan),
              (std::vector<std::string>{"Zeitnehmer Bahn 1: Celik, Mia (Vorschlag)",
                                        "Zeitnehmer Bahn 2: Dorn, Ben (Vorschlag)",
                                        "Zeitnehmer Bahn 3: Engel, Lea (Vorschlag)",
                                        "Zeitnehmer Bahn 4: Berg, Tom (Vorschlag)"}));
}

// What a person put there stands, his judge gets nothing else; what the proposal put there
// before is proposed anew from today's candidates.
TEST(Proposal, KeepsWhatIsHeldByHand) {
    const PositionTemplate positions = {{u"Starter", 1, 0, Q::ST, u"STA"},
                                        {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
    SessionPlan plan = planOf(positions, 4);
    // Berg holds the Starter by hand, so Adam, the other ST holder, is free for a lane.
    plan.assignments[0] = {plan.assignments[0].position, Berg, AssignmentKind::ByHand};
    // Fuchs is no candidate any more and lacks the qualification besides.
    plan.assignments[1] = {plan.assignments[1].position, Fuchs, AssignmentKind::Proposed};
    // A judge held by hand who is not among today's candidates stays all the same.
    plan.assignments[4] = {plan.assignments[4].position, Dorn, AssignmentKind::ByHand};
    // Adam gets lane 1. Berg and Dorn each already hold a position, so lanes 2 and 3 stay open
    // rather than take them again.
    propose(plan, test::candidatesOf({Berg, Adam, Dorn}), {}, {});
    EXPECT_EQ(linesOf(plan),
              (std::vector<std::string>{"Starter: Berg, Tom (Hand)",
                                        "Zeitnehmer Bahn 1: Adam, Ida (Vorschlag)",
                                        "Zeitnehmer Bahn 2: offen", "Zeitnehmer Bahn 3: offen",
                                        "Zeitnehmer Bahn 4: Dorn, Ben (Hand)"}));
}

// Swimmers in a session are not proposed there, but a judge held by hand stays and only draws a
// warning.
TEST(Proposal, LeavesOutASwimmerInHisSessionOnly) {
    MeetEntries entries;
    // A swimmer's club is the index into clubs; Celik swims for index 1, TSV Nord.
    entries.clubs = {{u"SV Blautal", u"4711", u"GER"}, {u"TSV Nord", u"", u"GER"}};
    // The same names in another club are another person.
    entries.swimmers = {{u"Adam", u"Ida", 0, {1}, u"meldungen.lef"},
                        {u"Celik", u"Mia", 1, {1}, u"nord.dsv7"},
                        {u"BERG", u"tom", 0, {1, 2}, u"meldungen.lef"}};
    const PositionTemplate positions = {{u"Starter", 1, 0, Q::ST, u"STA"},
                                        {u"Zeitnehmer", 0, 1, Q::WKR, u"TIK"}};
    const std::vector<Candidate> candidates = test::candidatesOf({Adam, Berg, Celik});

    SessionPlan morning = planOf(positions, 4, 1);
    morning.assignments[4] = {morning.assignments[4].position, Berg, AssignmentKind::ByHand};
    // The expected warnings show that BERG/tom matched Berg despite the case. The warning for the
    // hand-held judge comes before the one for the judge left out.
    const std::vector<std::u16string> warnings =
        propose(morning, candidates, {}, SessionSwimmers(entries, 1));
    EXPECT_EQ(linesOf(morning), (std::vector<std::string>{
                                    "Starter: offen", "Zeitnehmer Bahn 1: Celik, Mia (Vorschlag)",
                                    "Zeitnehmer Bahn 2: offen", "Zeitnehmer Bahn 3: offen",
                                    "Zeitnehmer Bahn 4: Berg, Tom (Hand)"}));
    EXPECT_EQ(warnings,
              (std::vector<std::u16string>{
                  u"Berg, Tom (SV Blautal) ist laut \"meldungen.lef\" im Abschnitt 1 als "
                  u"Schwimmer gemeldet, ist aber von Hand als Zeitnehmer Bahn 4 eingeteilt.",
                  u"Adam, Ida (SV Blautal) ist laut \"meldungen.lef\" im Abschnitt 1 als "
                  u"Schwimmer gemeldet und wird nicht vorgeschlagen."}));

    // Berg swims in session 2 as well and is not proposed. Adam swims only in session 1 and
    // becomes Starter here.
    SessionPlan afternoon = planOf(positions, 4, 2);
    propose(afternoon, candidates, {}, SessionSwimmers(entries, 2));
    EXPECT_EQ(linesOf(afternoon),
              (std::vector<std::string>{"Starter: Adam, Ida (Vorschlag)",
                                        "Zeitnehmer Bahn 1: Celik, Mia (Vorschlag)",
                                        "Zeitnehmer Bahn 2: offen", "Zeitnehmer Bahn 3: offen",
                                        "Zeitnehmer Bahn 4: offen"}));
}

// A Candidate holds the judge's fields, his 1-based row in the list (0 if not listed) and whether
// he is present.
TEST(Candidates, AreTheListBeforeTheCheckInThenThosePresent) {
    const JudgeFields stranger = judge(u"Gast", u"Udo", u"WKR", u"SC Süd", u"");
    JudgeFields adamOnHisLabel = Adam;
    adamOnHisLabel.lizenzNr = u"KR-1";
    // The empty row at index 1 never becomes a candidate, but it still counts, so Berg is row 3.
    const std::vector<JudgeFields> list = {Adam, JudgeFields{}, Berg, Celik};
    const std::vector<JournalEntry> journal = {
        test::checkIn(stranger, 2, "2025-06-07T08:01:00+02:00"),
        test::checkIn(Celik, 2, "2025-06-07T08:02:00+02:00"),
        test::checkIn(adamOnHisLabel, 2, "2025-06-07T08:03:00+02:00", CheckInWay::Scan),
        test::checkIn(Berg, 2, "2025-06-07T08:04:00+02:00"),
        test::checkIn(Berg, 2, "2025-06-07T08:05:00+02:00", CheckInWay::TakenBack),
    };
    // Adam scanned in with a licence number the list lacks, yet appears with the list's fields.
    // Berg's later TakenBack entry cancels his check-in.
    const std::vector<Presence> present = presentJudges(journal);

    // Nobody in session 1 yet: the whole list but its empty row.
    EXPECT_EQ(sessionCandidates(list, present, 1),
              (std::vector<Candidate>{{Adam, 1, false}, {Berg, 3, false}, {Celik, 4, false}}));
    // In the list's order with the list's fields; Berg was taken back; the stranger after them.
    EXPECT_EQ(sessionCandidates(list, present, 2),
              (std::vector<Candidate>{{Adam, 1, true}, {Celik, 4, true}, {stranger, 0, true}}));
}

} // namespace
} // namespace jurix
