/*
 * Chooses the file kind for a session's duty plan from the file name and writes it. PDF and CSV go
 * through saveReport with the plan's report. Lenex is built as text and written through a
 * replacing writer, zipped first for ".lxf".
 */
#include "dutyplan/PlanOutput.h"

#include "dutyplan/DutyPlanLenex.h"
#include "dutyplan/DutyPlanReport.h"

#include "shared/FilePath.h"

#include <memory>

namespace jurix {
namespace {

// The .lef inside the .lxf takes the archive's name; standard output has none of its own.
std::string lefNameOf(const std::string& path) {
    // For example "plan/a2.lxf" gives "a2.lef"; "-" (standard output) or an empty stem gives
    // "einsatzplan.lef".
    const std::string stem = pathToUtf8(pathFromUtf8(path).stem());
    return (stem.empty() || stem == "-" ? std::string("einsatzplan") : stem) + ".lef";
}

} // namespace

PlanFileKind planFileKindOf(std::string_view path) {
    // Any name not matched by one of the three checks is written as CSV.
    if (isPdfName(path)) {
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

void savePlan(const SessionPlan& plan, const MeetSession& session, const MeetEntries* entries,
              const std::string& path, TextFiles& files, const PdfWriter& writePdf) {
    const PlanFileKind kind = planFileKindOf(path);
    if (kind == PlanFileKind::Pdf || kind == PlanFileKind::Csv) {
        saveReport(dutyPlanReport(plan, session), path, files, writePdf);
        return;
    }
    const std::string lef = dutyPlanLenex(lenexMeetOf(entries, session), session, plan);
    // The zipping happens after the writer is opened but before commit; if it raises, commit is
    // never reached.
    const std::unique_ptr<LineWriter> writer = files.openForReplacing(path);
    writer->write(kind == PlanFileKind::Lenex ? lef : zippedLenex(lef, lefNameOf(path)));
    writer->commit();
}

} // namespace jurix
