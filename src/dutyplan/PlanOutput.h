#pragma once

#include "dutyplan/SessionPlan.h"

#include "judgefiles/MeetEntries.h"
#include "judgefiles/MeetSession.h"

#include <string>
#include <string_view>

// The plan of a session as a file, of the kind its name asks for: the command line and the
// window decide it the same way.
namespace jurix {

enum class PlanFileKind { Csv, Pdf, Lenex, ZippedLenex };

// By the name's ending in any letter case: ".pdf", ".lef", ".lxf"; any other name is a CSV file.
PlanFileKind planFileKindOf(std::string_view path);

// The file's bytes for every kind but the PDF, which a painter draws from dutyPlanReport. The
// Lenex file names the meet of `entries` (nullptr when none were read); a zipped one holds the
// .lef under the name of `path`.
std::string planFileBytes(PlanFileKind kind, const SessionPlan& plan, const MeetSession& session,
                          const MeetEntries* entries, const std::string& path);

} // namespace jurix
