#pragma once

#include "dutyplan/Candidates.h"
#include "dutyplan/SessionPlan.h"
#include "dutyplan/Swimmers.h"

#include <span>
#include <string>
#include <vector>

namespace jurix {

// Fills every position of `plan` that is not held by hand, from the candidates (in the list's
// order), and gives back the warnings about swimmers. Positions held by hand stand, and their
// judges get no second position in the session. A candidate whom the entries show swimming in
// the session is not proposed and is named; one held by hand all the same is named too.
//
// The filling is the best there is (bestMatching): as many positions as possible, each by a
// judge holding its qualification; when not all can be filled, those earlier in the template
// first; among the judges, those with fewer positions in the meet's other sessions (`meet`
// holds every session's plan; the plan's own session in it is passed over) first, then the
// list's order. Given the same plan and candidates the proposal is always the same.
std::vector<std::u16string> propose(SessionPlan& plan, std::span<const Candidate> candidates,
                                    std::span<const SessionPlan> meet,
                                    const SessionSwimmers& swimmers);

} // namespace jurix
