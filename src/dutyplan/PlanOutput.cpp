#include "dutyplan/PlanOutput.h"

#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/DutyPlanLenex.h"

#include "shared/FilePath.h"

#include <algorithm>

namespace jurix {
namespace {

// The .lef inside the .lxf takes the archive's name; standard output has none of its own.
std::string lefNameOf(const std::string& path) {
    const std::string stem = pathToUtf8(pathFromUtf8(path).stem());
    return (stem.empty() || stem == "-" ? std::string("einsatzplan") : stem) + ".lef";
}

} // namespace

PlanFileKind planFileKindOf(std::string_view path) {
    if (nameEndsWith(path, ".pdf")) {
        return PlanFileKind::Pdf;
    }
    if (nameEndsWith(path, ".lef")) {
        return PlanFileKind::Lenex;
    }
    if (nameEndsWith(path, ".lxf")) {
        return PlanFileKind::ZippedLenex;
    }
    return PlanFileKind::Csv;
}

std::string planFileBytes(PlanFileKind kind, const SessionPlan& plan, const MeetSession& session,
                          const MeetEntries* entries, const std::string& path) {
    if (kind == PlanFileKind::Lenex || kind == PlanFileKind::ZippedLenex) {
        const std::string lef = dutyPlanLenex(lenexMeetOf(entries, session), session, plan);
        return kind == PlanFileKind::Lenex ? lef : zippedLenex(lef, lefNameOf(path));
    }
    return reportCsv(dutyPlanTable(std::span(&plan, 1)));
}

} // namespace jurix
