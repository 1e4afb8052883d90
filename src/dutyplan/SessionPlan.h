#pragma once

#include "dutyplan/SessionPositions.h"

#include "checkin/JudgeFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// How a position came to be held, as the kept plan's column "Art" writes it.
enum class AssignmentKind {
    // Nobody holds it.
    Open,
    // The proposal put the judge there; the next proposal may put another.
    Proposed,
    // A person put the judge there or kept the proposal's judge: it stands.
    ByHand,
};

// "offen", "Vorschlag", "Hand".
std::u16string_view kindName(AssignmentKind kind);
std::optional<AssignmentKind> kindNamed(std::u16string_view name);

// One position of a session and who holds it. A judge is present exactly when the kind is not
// Open.
struct Assignment {
    PlanPosition position;
    std::optional<JudgeFields> judge;
    AssignmentKind kind = AssignmentKind::Open;

    bool operator==(const Assignment&) const = default;
};

// Who sits where in one session, in the order of its positions.
struct SessionPlan {
    int session = 0;
    std::vector<Assignment> assignments;

    bool operator==(const SessionPlan&) const = default;
};

// Every position open.
SessionPlan openPlan(int session, const std::vector<PlanPosition>& positions);

// The plan laid onto other positions (after the lanes or the template changed): a position
// keeps its judge where a position of the same name and number is still there, the first of
// equal ones first. What finds no place is handed back in `lost`.
SessionPlan relaidPlan(const SessionPlan& plan, const std::vector<PlanPosition>& positions,
                       std::vector<Assignment>& lost);

// The open positions by name in the template's order, "offen: 2 Zeitnehmer, 1 Wenderichter";
// "alle Positionen besetzt" when none is open.
std::u16string openPositionsText(const SessionPlan& plan);

// The position the judge holds in the plan, as a person reads it ("Zeitnehmer Bahn 3"); none
// when he holds none.
std::optional<std::u16string> positionOf(const SessionPlan& plan, const JudgeFields& judge);

// Whether two entries name the same judge: licence number and club ID when there is a licence
// number, else names and club, as the check-in's reports take it.
bool sameJudge(const JudgeFields& a, const JudgeFields& b);

// "Adam, Ida", as the plan's printout names a judge; the family name alone without a given name.
std::u16string judgeName(const JudgeFields& judge);

// "Adam, Ida (SV Blautal 1921)", as messages name a judge.
std::u16string judgeText(const JudgeFields& judge);

} // namespace jurix
