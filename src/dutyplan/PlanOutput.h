#pragma once

#include "dutyplan/SessionPlan.h"

#include "judgefiles/MeetEntries.h"
#include "judgefiles/MeetSession.h"
#include "platform/TextFile.h"
#include "report/ReportFile.h"

#include <string>
#include <string_view>

// The plan of a session as a file, of the kind its name asks for: the command line and the
// window decide it the same way.
namespace jurix {

enum class PlanFileKind { Csv, Pdf, Lenex, ZippedLenex };

// By the name's ending in any letter case: ".pdf", ".lef", ".lxf"; any other name is a CSV file.
PlanFileKind planFileKindOf(std::string_view path);

// Writes the plan to `path` (UTF-8) in the kind its name asks for, replacing an older file only
// once the new one is complete: the printout and the CSV file as saveReport saves the report of
// dutyPlanReport, the Lenex file through `files`. The Lenex file names the meet of `entries`
// (nullptr when none were read); a zipped one holds the .lef under the name of `path`. Raises
// FileError.
void savePlan(const SessionPlan& plan, const MeetSession& session, const MeetEntries* entries,
              const std::string& path, TextFiles& files, const PdfWriter& writePdf);

} // namespace jurix
