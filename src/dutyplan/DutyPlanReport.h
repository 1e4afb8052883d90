#pragma once

#include "dutyplan/SessionPlan.h"

#include "judgefiles/MeetSession.h"
#include "report/ReportTable.h"

#include <string>

namespace jurix {

// "Einsatzplan Abschnitt 2 (…)": the plan's title for the session.
std::u16string planTitle(const MeetSession& session);

// The plan to post at the pool: "Einsatzplan Abschnitt …" over one table of positions with
// lane, judge and club, an open position saying so, and the open positions named below. Its CSV
// file is dutyPlanTable's of this plan.
Report dutyPlanReport(const SessionPlan& plan, const MeetSession& session);

} // namespace jurix
