#pragma once

#include "dutyplan/PositionTemplate.h"
#include "dutyplan/SessionPlan.h"

#include "checkin/Attendance.h"
#include "platform/TextFile.h"
#include "report/ReportTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The kept plan: who sits where in every session planned so far, beside the judge list, so that
// a window opened again, another station and the command-line tool all see the same plan.
namespace jurix {

// "liste.csv" keeps its plan in "liste.csv.einsatzplan.csv".
std::string dutyPlanPathFor(const std::string& listPath);

// One line per position of each plan, in the plans' order and the positions' order, under the
// header "Abschnitt;Position;Nr;Familienname;Vorname;Verein;Vereins-ID;Lizenz-Nr;Art": the
// command's CSV and the kept file alike. An open position has empty names and "offen".
ReportTable dutyPlanTable(std::span<const SessionPlan> plans);

// Writes every plan through a replacement file, which takes the old one's place only when it
// is complete; raises FileError.
void writeDutyPlan(TextFiles& files, const std::string& path, std::span<const SessionPlan> plans);

// One line of the kept file as it stands there.
struct KeptLine {
    int line = 0;
    int session = 0;
    std::u16string position;
    int number = 0;
    // Names, club, club ID and licence number; empty for an open position.
    JudgeFields judge;
    AssignmentKind kind = AssignmentKind::Open;
};

// The lines of a kept file's bytes. A file that is not such a file, or a bad line, raises
// DutyPlanRefused naming `shownName` and the line.
std::vector<KeptLine> parseDutyPlan(std::string_view bytes, std::u16string_view shownName);

// Nothing when the file does not exist; raises DutyPlanRefused or FileError as parseDutyPlan
// and reading do.
std::vector<KeptLine> readDutyPlan(TextFiles& files, const std::string& path);

// The lanes the kept plan was made for: the highest lane of a per-lane position of the template
// that it names; none when it names none.
std::optional<int> keptLanes(std::span<const KeptLine> lines, const PositionTemplate& positions);

// The kept sessions laid onto the template's positions for `lanes` lanes, each judge with the
// list's fields where the list has him, sorted by session. Warnings, naming the file: a judge
// whose position the template no longer has (he loses it), a judge the list lacks (he keeps it).
struct KeptSessions {
    std::vector<SessionPlan> plans;
    std::vector<std::u16string> warnings;
};
KeptSessions keptSessions(std::span<const KeptLine> lines, const PositionTemplate& positions,
                          int lanes, std::span<const JudgeFields> list,
                          std::u16string_view shownName);

// The position each judge held in each of the plans, as a person reads it ("Zeitnehmer Bahn 3"):
// what the report of services names beside each session. A judge is found as the check-in
// finds him (judgeKey).
PositionLookup positionsServed(std::span<const SessionPlan> plans);

// positionsServed of the plan kept in `planPath`, laid onto the template kept beside its list
// where its name is that of a kept plan ("liste.csv.einsatzplan.csv") and there is one, else
// onto the usual one. Only the positions are wanted, so the judges need no list. Knows none
// when the file does not exist; raises DutyPlanRefused or FileError as readDutyPlan does.
PositionLookup keptPositions(TextFiles& files, const std::string& planPath);

} // namespace jurix
