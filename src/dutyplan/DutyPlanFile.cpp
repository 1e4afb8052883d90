/*
 * Reads and writes the kept duty plan, a nine-column CSV beside the judge list, and rebuilds
 * session plans from it. Writing flattens each SessionPlan into one row per assignment through
 * dutyPlanTable. Reading hands each numbered line to keptLineOf, which checks it and fills a
 * KeptLine. The lines then go first to keptLanes, which finds the lane count they were made for,
 * and then to keptSessions, which groups them by session, lays them onto the template's positions
 * for that many lanes and swaps each judge for the list's entry. positionsServed and keptPositions
 * turn plans into a lookup of the position label held per judge and session.
 */
#include "dutyplan/DutyPlanFile.h"

#include "FileCells.h"

#include "dutyplan/Candidates.h"
#include "dutyplan/SessionPositions.h"

#include "report/StoredRows.h"
#include "shared/FilePath.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <map>

namespace jurix {
namespace {

// keptPositions strips this suffix again to find the list's path, and through it the template kept
// beside the list.
constexpr std::string_view PlanSuffix = ".einsatzplan.csv";

// The order fixes both the header line and the cell indices keptLineOf reads: 0 session, 1
// position, 2 number, 3 to 7 the judge, 8 the kind.
const std::vector<std::u16string> Columns = {u"Abschnitt",    u"Position",  u"Nr",
                                             u"Familienname", u"Vorname",   u"Verein",
                                             u"Vereins-ID",   u"Lizenz-Nr", u"Art"};

// As the check-in takes a session's number.
constexpr int MaxSession = 9999;
// Bounds "Nr"; the lower bound of 1 is checked after storedNumber, so "0" is refused as well.
constexpr int MaxNumber = 99;

// Both readKeptFile and takeKeptLines take these three texts, with %1 as the file's shown name.
constexpr KeptFileText PlanFile = {
    .notOurs = u"Der Einsatzplan \"%1\" ist kein Einsatzplan: Seine erste Zeile ist nicht "
               u"\"Abschnitt;Position;Nr;Familienname;Vorname;Verein;Vereins-ID;Lizenz-Nr;Art\".",
    .tooLarge = u"Der Einsatzplan \"%1\" ist zu groß für einen Einsatzplan.",
    .atLine = u"Der Einsatzplan \"%1\", Zeile %2: %3"};
constexpr std::u16string_view WrongCellCount =
    u"Eine Zeile des Einsatzplans hat neun Felder, diese hat %1.";
constexpr std::u16string_view BadSession =
    u"\"Abschnitt\" ist keine ganze Zahl von 1 bis 9999: \"%1\".";
constexpr std::u16string_view BadNumber = u"\"Nr\" ist keine ganze Zahl von 1 bis 99: \"%1\".";
constexpr std::u16string_view BadKind =
    u"\"Art\" ist weder \"Hand\" noch \"Vorschlag\" noch \"offen\": \"%1\".";
constexpr std::u16string_view NoJudge =
    u"Die Position ist als besetzt eingetragen, nennt aber keinen Kampfrichter.";

// The placeholders are the file, the session, the position's name, its number and the judge.
constexpr std::u16string_view LostAssignment =
    u"Der Einsatzplan \"%1\" nennt im Abschnitt %2 die Position \"%3\" Nr. %4 mit %5; die "
    u"Vorlage hat diese Position nicht, der Einsatz fällt weg.";
constexpr std::u16string_view UnknownJudge =
    u"Der Einsatzplan \"%1\" nennt im Abschnitt %2 als %3 %4, der nicht in der Liste steht.";

// The line's cells as a kept line, or why they are none.
std::u16string keptLineOf(const std::vector<std::u16string>& cells, KeptLine& kept) {
    // An empty result accepts the line; any other string is the reason it is refused. The cell
    // count is checked first, so every index below exists.
    if (cells.size() != Columns.size()) {
        return filledIn(WrongCellCount, {numberText(static_cast<long long>(cells.size()))});
    }
    const std::optional<int> session = storedNumber(trim(cells[0]), MaxSession);
    if (!session || *session < 1) {
        return filledIn(BadSession, {cells[0]});
    }
    const std::optional<int> number = storedNumber(trim(cells[2]), MaxNumber);
    if (!number || *number < 1) {
        return filledIn(BadNumber, {cells[2]});
    }
    const std::optional<AssignmentKind> kind = kindNamed(trim(cells[8]));
    if (!kind) {
        return filledIn(BadKind, {cells[8]});
    }
    // These fields are set before the position's name is checked, so even a line refused for a
    // missing name carries them.
    kept.session = *session;
    kept.position = trim(cells[1]);
    kept.number = *number;
    kept.kind = *kind;
    if (kept.position.empty()) {
        return std::u16string(PositionWithoutName);
    }
    // For an "offen" line the name cells are not read, so names left in such a row are dropped.
    if (kept.kind != AssignmentKind::Open) {
        // Cell 7 (Lizenz-Nr) comes before cell 6 (Vereins-ID) here, against the column order. The
        // last two members stay empty because the file has no columns for them.
        kept.judge = {std::u16string(trim(cells[3])),
                      std::u16string(trim(cells[4])),
                      std::u16string(trim(cells[5])),
                      std::u16string(trim(cells[7])),
                      std::u16string(trim(cells[6])),
                      {},
                      {}};
        // A club or licence alone does not name a judge: a family name or a first name is needed.
        if (kept.judge.familienname.empty() && kept.judge.vorname.empty()) {
            return std::u16string(NoJudge);
        }
    }
    return {};
}

// The row is session, name and number, then five judge cells in column order, then the kind. An
// open position 3 of "Zeitnehmer" in session 1 gives "1;Zeitnehmer;3;;;;;;offen".
std::vector<std::u16string> rowOf(const SessionPlan& plan, const Assignment& assignment) {
    std::vector<std::u16string> row = {numberText(plan.session), assignment.position.name,
                                       numberText(assignment.position.number)};
    if (assignment.judge) {
        const JudgeFields& judge = *assignment.judge;
        row.insert(row.end(), {judge.familienname, judge.vorname, judge.verein, judge.vereinsId,
                               judge.lizenzNr});
    } else {
        // Five empty cells keep an open position's row at nine cells, so "Art" stays in the last
        // column.
        row.resize(row.size() + 5);
    }
    row.emplace_back(kindName(assignment.kind));
    return row;
}

} // namespace

std::string dutyPlanPathFor(const std::string& listPath) {
    return listPath + std::string(PlanSuffix);
}

ReportTable dutyPlanTable(std::span<const SessionPlan> plans) {
    ReportTable table{{}, Columns, {}, {}, {}};
    for (const SessionPlan& plan : plans) {
        for (const Assignment& assignment : plan.assignments) {
            table.rows.push_back(rowOf(plan, assignment));
        }
    }
    return table;
}

void writeDutyPlan(TextFiles& files, const std::string& path, std::span<const SessionPlan> plans) {
    const ReportTable table = dutyPlanTable(plans);
    // The column names become the first stored row, so the header is written like any other line.
    std::vector<StoredRow> rows = {table.columns};
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    writeStoredRows(files, path, rows);
}

std::vector<KeptLine> parseDutyPlan(std::string_view bytes, std::u16string_view shownName) {
    std::vector<KeptLine> lines;
    takeKeptLines(bytes, Columns, PlanFile, shownName, [&](const NumberedCells& line) {
        // The KeptLine is appended before it is checked; keptLineOf fills it in place.
        KeptLine& kept = lines.emplace_back();
        kept.line = line.line;
        return keptLineOf(line.cells, kept);
    });
    return lines;
}

std::vector<KeptLine> readDutyPlan(TextFiles& files, const std::string& path) {
    const std::optional<std::string> bytes = readKeptFile(files, path, PlanFile);
    // No bytes means the file is not there, which yields an empty plan rather than an error.
    if (!bytes) {
        return {};
    }
    return parseDutyPlan(*bytes, shownNameOf(path));
}

// Only lines whose position is a per-lane position of the template count. With lines for such a
// position numbered 3, 8 and 5, the result is 8, then clamped to MinLanes..MaxLanes. Lines naming
// other positions, or positions the template lacks, leave it unset.
std::optional<int> keptLanes(std::span<const KeptLine> lines, const PositionTemplate& positions) {
    std::optional<int> lanes;
    for (const KeptLine& line : lines) {
        const bool perLane = std::any_of(positions.begin(), positions.end(), [&](const auto& row) {
            return row.perLane > 0 && row.position == line.position;
        });
        if (perLane) {
            lanes = std::max(lanes.value_or(0), line.number);
        }
    }
    if (lanes) {
        lanes = std::clamp(*lanes, MinLanes, MaxLanes);
    }
    return lanes;
}

KeptSessions keptSessions(std::span<const KeptLine> lines, const PositionTemplate& positions,
                          int lanes, std::span<const JudgeFields> list,
                          std::u16string_view shownName) {
    // Each session's lines as a plan of their own positions, laid onto the template's.
    std::map<int, SessionPlan> kept;
    // The std::map orders sessions by number, so the resulting plans come out sorted however the
    // file's lines are ordered.
    for (const KeptLine& line : lines) {
        SessionPlan& plan =
            kept.try_emplace(line.session, SessionPlan{line.session, {}}).first->second;
        Assignment& assignment = plan.assignments.emplace_back();
        assignment.position.name = line.position;
        assignment.position.number = line.number;
        // An open line leaves the assignment without a judge and with its default kind.
        if (line.kind != AssignmentKind::Open) {
            assignment.judge = line.judge;
            assignment.kind = line.kind;
        }
    }
    const std::vector<PlanPosition> expanded = sessionPositions(positions, lanes);
    const JudgeLookup lookup(list);
    KeptSessions sessions;
    for (const auto& [session, plan] : kept) {
        std::vector<Assignment> lost;
        // relaidPlan fits the kept assignments onto the expanded positions; those without a place
        // come back in `lost`, and each becomes a warning.
        SessionPlan& laid = sessions.plans.emplace_back(relaidPlan(plan, expanded, lost));
        for (const Assignment& gone : lost) {
            sessions.warnings.push_back(filledIn(
                LostAssignment, {shownName, numberText(session), gone.position.name,
                                 numberText(gone.position.number), judgeText(*gone.judge)}));
        }
        for (Assignment& assignment : laid.assignments) {
            if (!assignment.judge) {
                continue;
            }
            // rowOf is 1-based and gives 0 for "not found", hence the `row - 1` index. A found
            // judge takes the list's current fields; an unknown judge keeps the file's fields and
            // draws a warning.
            if (const int row = lookup.rowOf(*assignment.judge); row > 0) {
                assignment.judge = list[static_cast<std::size_t>(row) - 1];
            } else {
                sessions.warnings.push_back(filledIn(UnknownJudge, {shownName, numberText(session),
                                                                    assignment.position.label,
                                                                    judgeText(*assignment.judge)}));
            }
        }
    }
    return sessions;
}

// Keys pair the session with judgeKey, so two entries of one judge that differ only in ways
// judgeKey ignores count as one.
PositionLookup positionsServed(std::span<const SessionPlan> plans) {
    std::map<std::pair<int, std::u16string>, std::u16string> served;
    for (const SessionPlan& plan : plans) {
        for (const Assignment& assignment : plan.assignments) {
            if (assignment.judge) {
                // A judge planned twice in a session is named at his first position.
                served.try_emplace({plan.session, judgeKey(*assignment.judge)},
                                   assignment.position.label);
            }
        }
    }
    // The lambda takes ownership of the map, so the lookup stays valid after `plans` is gone.
    return [served = std::move(served)](const JudgeFields& judge,
                                        int session) -> std::optional<std::u16string> {
        const auto found = served.find({session, judgeKey(judge)});
        return found != served.end() ? std::optional(found->second) : std::nullopt;
    };
}

PositionLookup keptPositions(TextFiles& files, const std::string& planPath) {
    const std::vector<KeptLine> lines = readDutyPlan(files, planPath);
    std::optional<PositionTemplate> positions;
    // Only a path ending in the plan suffix leads to a list and so to a kept template; any other
    // path, or a missing template, falls back to the default one.
    if (planPath.ends_with(PlanSuffix)) {
        const std::string listPath = planPath.substr(0, planPath.size() - PlanSuffix.size());
        positions = readTemplate(files, templatePathFor(listPath));
    }
    if (!positions) {
        positions = defaultTemplate();
    }
    // The lane count comes from the file itself, or DefaultLanes when it names no per-lane
    // position.
    const int lanes = keptLanes(lines, *positions).value_or(DefaultLanes);
    // Without the list every judge would be named as missing from it: those words are not
    // wanted here.
    const KeptSessions kept = keptSessions(lines, *positions, lanes, {}, {});
    return positionsServed(kept.plans);
}

} // namespace jurix
