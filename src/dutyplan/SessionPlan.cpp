/*
 * Names the kinds of assignment, builds a session's open plan, and lays an existing plan onto new
 * positions. It also sums up what is open, and finds and names judges. Judges are compared by
 * judgeKey throughout, so two entries with equal keys count as one judge.
 */
#include "dutyplan/SessionPlan.h"

#include "checkin/Attendance.h"
#include "shared/Sentence.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace jurix {
namespace {

constexpr std::u16string_view OpenName = u"offen";
constexpr std::u16string_view ProposedName = u"Vorschlag";
constexpr std::u16string_view ByHandName = u"Hand";
constexpr std::u16string_view OpenStart = u"offen: ";
constexpr std::u16string_view AllFilled = u"alle Positionen besetzt";

} // namespace

std::u16string_view kindName(AssignmentKind kind) {
    switch (kind) {
    case AssignmentKind::Open:
        return OpenName;
    case AssignmentKind::Proposed:
        return ProposedName;
    case AssignmentKind::ByHand:
        return ByHandName;
    }
    // Reached only for a value outside the three kinds, which then reads as open.
    return OpenName;
}

std::optional<AssignmentKind> kindNamed(std::u16string_view name) {
    // The reverse of kindName by exact comparison: any other text, including one that differs only
    // in letter case, gives none.
    for (const AssignmentKind kind :
         {AssignmentKind::Open, AssignmentKind::Proposed, AssignmentKind::ByHand}) {
        if (kindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

SessionPlan openPlan(int session, const std::vector<PlanPosition>& positions) {
    SessionPlan plan{session, {}};
    plan.assignments.reserve(positions.size());
    for (const PlanPosition& position : positions) {
        plan.assignments.push_back({position, std::nullopt, AssignmentKind::Open});
    }
    return plan;
}

SessionPlan relaidPlan(const SessionPlan& plan, const std::vector<PlanPosition>& positions,
                       std::vector<Assignment>& lost) {
    SessionPlan laid = openPlan(plan.session, positions);
    // (name, number) → the new positions of that name and number not yet taken, in order.
    std::map<std::tuple<std::u16string, int>, std::vector<std::size_t>> free;
    // Filled from the end so that the back of each list is its lowest index, and the first of
    // equal positions is taken first.
    for (std::size_t i = positions.size(); i-- > 0;) {
        free[{positions[i].name, positions[i].number}].push_back(i);
    }
    for (const Assignment& old : plan.assignments) {
        // Old open assignments are dropped and do not appear in lost.
        if (!old.judge) {
            continue;
        }
        // operator[] creates an empty list for a key the new positions lack, so such a judge is
        // lost. With two new "Zeitnehmer Bahn 1" at indices 3 and 5, the first old one takes 3,
        // the second takes 5, and a third is lost.
        std::vector<std::size_t>& places = free[{old.position.name, old.position.number}];
        if (places.empty()) {
            lost.push_back(old);
            continue;
        }
        Assignment& taken = laid.assignments[places.back()];
        places.pop_back();
        taken.judge = old.judge;
        // The kind moves with the judge, so a by-hand place stays by hand.
        taken.kind = old.kind;
    }
    return laid;
}

std::u16string openPositionsText(const SessionPlan& plan) {
    // Names in the order they first come, with their counts.
    std::vector<std::pair<std::u16string_view, int>> open;
    for (const Assignment& assignment : plan.assignments) {
        if (assignment.judge) {
            continue;
        }
        const std::u16string_view name = assignment.position.name;
        // A linear search keeps the names in the order they first appear.
        const auto known = std::find_if(open.begin(), open.end(),
                                        [&](const auto& counted) { return counted.first == name; });
        if (known != open.end()) {
            ++known->second;
        } else {
            open.emplace_back(name, 1);
        }
    }
    if (open.empty()) {
        // This is also the text for a plan with no positions at all.
        return std::u16string(AllFilled);
    }
    std::u16string text(OpenStart);
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (i > 0) {
            text += u", ";
        }
        text += numberText(open[i].second) + u' ' + std::u16string(open[i].first);
    }
    return text;
}

std::optional<std::u16string> positionOf(const SessionPlan& plan, const JudgeFields& judge) {
    const std::u16string key = judgeKey(judge);
    for (const Assignment& assignment : plan.assignments) {
        // The first position found is returned; a judge who holds two is reported at the first
        // only.
        if (assignment.judge && judgeKey(*assignment.judge) == key) {
            return assignment.position.label;
        }
    }
    return std::nullopt;
}

bool sameJudge(const JudgeFields& a, const JudgeFields& b) {
    return judgeKey(a) == judgeKey(b);
}

std::u16string judgeName(const JudgeFields& judge) {
    std::u16string text = judge.familienname;
    if (!judge.vorname.empty()) {
        text += u", " + judge.vorname;
    }
    return text;
}

std::u16string judgeText(const JudgeFields& judge) {
    std::u16string text = judgeName(judge);
    if (!judge.verein.empty()) {
        text += u" (" + judge.verein + u")";
    }
    return text;
}

} // namespace jurix
