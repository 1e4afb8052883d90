#include "dutyplan/DutyPlanReport.h"

#include "dutyplan/DutyPlanFile.h"

#include "checkin/SessionTitle.h"
#include "shared/Sentence.h"

namespace jurix {
namespace {

constexpr std::u16string_view PlanTitle = u"Einsatzplan ";
const std::vector<std::u16string> Columns = {u"Position", u"Bahn", u"Kampfrichter", u"Verein"};
constexpr std::size_t LaneColumn = 1;
constexpr std::u16string_view OpenCell = u"offen";

std::u16string positionCell(const PlanPosition& position) {
    // The lane has a column of its own; a position of a row of several keeps its number.
    return position.perLane ? position.name : position.label;
}

} // namespace

std::u16string planTitle(const MeetSession& session) {
    return std::u16string(PlanTitle) + sessionTitle(session);
}

Report dutyPlanReport(const SessionPlan& plan, const MeetSession& session) {
    Report report;
    report.title = planTitle(session);
    report.csv = dutyPlanTable(std::span(&plan, 1));
    // The lane's number stands right-aligned, as numbers do in every report.
    ReportTable& table = report.tables.emplace_back(ReportTable{{}, Columns, {}, {LaneColumn}, {}});
    bool anyOpen = false;
    for (const Assignment& assignment : plan.assignments) {
        const PlanPosition& position = assignment.position;
        std::vector<std::u16string> row = {
            positionCell(position), position.perLane ? numberText(position.number) : u"", {}, {}};
        if (assignment.judge) {
            row[2] = judgeName(*assignment.judge);
            row[3] = assignment.judge->verein;
        } else {
            row[2] = OpenCell;
            anyOpen = true;
        }
        table.rows.push_back(std::move(row));
    }
    if (anyOpen) {
        report.notes.push_back(openPositionsText(plan));
    }
    return report;
}

} // namespace jurix
