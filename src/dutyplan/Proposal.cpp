/*
 * Proposes judges for one session's open positions. It first clears every position not held by
 * hand. It then takes each candidate once, leaving out those held by hand and those swimming in
 * the session, and orders them by the positions they hold in other sessions. For each open
 * position it lists the candidates whose qualification bits cover it, hands those lists to
 * bestMatching, and writes each matched candidate back as Proposed.
 */
#include "dutyplan/Proposal.h"

#include "BestMatching.h"

#include "checkin/Attendance.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace jurix {
namespace {

// In the order of the list's columns.
constexpr std::array<Qualification, 5> Qualifications = {Qualification::WKR, Qualification::ST,
                                                         Qualification::AW, Qualification::SCH,
                                                         Qualification::FW};

// The enum's value is the bit's place: None is 1, WKR 2, ST 4, AW 8, SCH 16, FW 32.
unsigned bitOf(Qualification qualification) {
    return 1u << static_cast<unsigned>(qualification);
}

// The qualifications a judge holds, as bits, so that matching thousands of judges against the
// positions does not read their texts again and again.
unsigned qualificationBits(const JudgeFields& judge) {
    const TableRow row = rowOf(judge, 0);
    // Every judge holds the None bit, so a position that asks no qualification accepts anyone; a
    // judge with ST and FW gets 1 + 4 + 32 = 37.
    unsigned bits = bitOf(Qualification::None);
    for (std::size_t i = 0; i < Qualifications.size(); ++i) {
        // The qualification columns follow one another from col::FirstQualification in the order
        // of Qualifications, so i indexes both.
        if (row[static_cast<std::size_t>(col::FirstQualification) + i] == Ja) {
            bits |= bitOf(Qualifications[i]);
        }
    }
    return bits;
}

// How many positions each judge holds in the meet's other sessions.
std::unordered_map<std::u16string, int> positionsElsewhere(std::span<const SessionPlan> meet,
                                                           int session) {
    std::unordered_map<std::u16string, int> counts;
    for (const SessionPlan& other : meet) {
        if (other.session == session) {
            continue;
        }
        for (const Assignment& assignment : other.assignments) {
            // Proposed and by-hand positions both count; open ones carry no judge.
            if (assignment.judge) {
                ++counts[judgeKey(*assignment.judge)];
            }
        }
    }
    return counts;
}

struct Eligible {
    // Points into the span given to propose and is used only within that call.
    const Candidate* candidate;
    unsigned qualifications;
    int elsewhere;
};

} // namespace

std::vector<std::u16string> propose(SessionPlan& plan, std::span<const Candidate> candidates,
                                    std::span<const SessionPlan> meet,
                                    const SessionSwimmers& swimmers) {
    std::vector<std::u16string> warnings;
    std::unordered_set<std::u16string> heldByHand;
    for (Assignment& assignment : plan.assignments) {
        if (assignment.kind == AssignmentKind::ByHand && assignment.judge) {
            heldByHand.insert(judgeKey(*assignment.judge));
            if (const MeetSwimmer* swimmer = swimmers.find(*assignment.judge)) {
                warnings.push_back(swimmerPlacedByHand(*assignment.judge, *swimmer, plan.session,
                                                       assignment.position.label));
            }
        } else {
            // A proposed judge is taken back so the new proposal can choose afresh; a by-hand kind
            // without a judge becomes open as well.
            assignment.judge.reset();
            assignment.kind = AssignmentKind::Open;
        }
    }

    const std::unordered_map<std::u16string, int> elsewhere =
        positionsElsewhere(meet, plan.session);
    std::vector<Eligible> eligible;
    eligible.reserve(candidates.size());
    std::unordered_set<std::u16string> seen;
    for (const Candidate& candidate : candidates) {
        const std::u16string key = judgeKey(candidate.judge);
        // A judge listed twice is taken only the first time, so one candidate never fills two
        // positions here.
        if (!seen.insert(key).second || heldByHand.contains(key)) {
            continue;
        }
        if (const MeetSwimmer* swimmer = swimmers.find(candidate.judge)) {
            warnings.push_back(swimmerLeftOut(candidate.judge, *swimmer, plan.session));
            // Left out without a count; a swimmer held by hand was already warned about above and
            // is skipped before this check.
            continue;
        }
        const auto count = elsewhere.find(key);
        eligible.push_back({&candidate, qualificationBits(candidate.judge),
                            count == elsewhere.end() ? 0 : count->second});
    }
    // Fewer positions elsewhere first, then the list's order, which the candidates keep.
    std::stable_sort(eligible.begin(), eligible.end(), [](const Eligible& a, const Eligible& b) {
        // The sort is stable, so equal counts keep the list's order: with A 2, B 0 and C 0 the
        // order becomes B, C, A.
        return a.elsewhere < b.elsewhere;
    });

    std::vector<std::size_t> open;
    QualifiedJudges qualified;
    for (std::size_t i = 0; i < plan.assignments.size(); ++i) {
        if (plan.assignments[i].kind != AssignmentKind::Open) {
            continue;
        }
        const unsigned needed = bitOf(plan.assignments[i].position.qualification);
        // qualified[k] and open[k] belong to the same position, in plan order, which is the
        // template's priority order.
        std::vector<std::size_t>& judges = qualified.emplace_back();
        for (std::size_t j = 0; j < eligible.size(); ++j) {
            if ((eligible[j].qualifications & needed) != 0) {
                judges.push_back(j);
            }
        }
        open.push_back(i);
    }
    // matching[k] is an index into eligible for the position open[k], or none when that position
    // stays open.
    const std::vector<std::optional<std::size_t>> matching =
        bestMatching(qualified, eligible.size());
    for (std::size_t k = 0; k < open.size(); ++k) {
        if (matching[k]) {
            Assignment& assignment = plan.assignments[open[k]];
            assignment.judge = eligible[*matching[k]].candidate->judge;
            assignment.kind = AssignmentKind::Proposed;
        }
    }
    return warnings;
}

} // namespace jurix
