// jurix-qr-cli einsatzplan: who sits where in one session, from the kept plan, the template and
// the judges checked in, written as CSV, PDF or Lenex; on request kept for the next run and the
// window.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"
#include "ReportOutput.h"
#include "TableLoading.h"

#include "dutyplan/Candidates.h"
#include "dutyplan/DutyPlanFile.h"
#include "dutyplan/KnownSessions.h"
#include "dutyplan/PlanOutput.h"
#include "dutyplan/PositionTemplate.h"
#include "dutyplan/Proposal.h"
#include "judgefiles/MeetEntries.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace jurix::cli {
namespace {

constexpr std::string_view MessageNoList = "Es fehlt die Liste der Kampfrichter (--liste DATEI).";
constexpr std::string_view MessageNoSession = "Es fehlt der Abschnitt (--abschnitt N).";
constexpr std::string_view MessageNoPlanOutput =
    "Es fehlt die Zieldatei (-o DATEI.csv, DATEI.pdf, DATEI.lef oder DATEI.lxf).";
constexpr std::string_view MessageEntriesOnly =
    "Nur auf --meldungen folgen Dateinamen; unerwartetes Argument: ";
constexpr std::string_view MessageNoEntries =
    "Auf --meldungen folgen die Meldedateien (--meldungen DATEI...).";
constexpr std::string_view MessageKeepNeedsFile =
    "--behalten braucht die Liste als Datei, neben der der Einsatzplan liegt, nicht \"-\".";
constexpr std::string_view SessionStart = "Abschnitt ";

// Highest number --abschnitt accepts; parseInt takes sessions 1 to 9999, so 0 and 10000 are
// refused as usage errors.
constexpr int MaxSession = 9999;

// The parsed command line. session and lanes are optional: a missing session can be refused after
// parsing, and missing lanes fall back to the kept plan or DefaultLanes.
struct DutyPlanOptions {
    std::string list;
    std::optional<int> session;
    std::vector<std::string> journals;
    std::vector<std::string> entryFiles;
    std::optional<int> lanes;
    std::string templateFile;
    bool keep = false;
    std::string output;
};

// Reads the options in any order. A repeated single-value option keeps its last value, while
// --journal and --meldungen add to their lists. After the loop, the list, session and output are
// required, and --behalten is refused when the list comes from standard input.
DutyPlanOptions parseOptions(std::span<char* const> args) {
    DutyPlanOptions options;
    bool entriesGiven = false;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "--liste") {
            options.list = reader.value(arg);
        } else if (arg == "--abschnitt") {
            options.session = parseInt(reader.value(arg), arg, 1, MaxSession);
        } else if (arg == "--journal") {
            options.journals.push_back(reader.value(arg));
        } else if (arg == "--meldungen") {
            // Its names run up to the next option, as gestellung's do.
            std::vector<std::string> names = reader.names();
            options.entryFiles.insert(options.entryFiles.end(), names.begin(), names.end());
            // Remembers that the flag appeared, so --meldungen with no names is refused, unless
            // another --meldungen in the same call brought names.
            entriesGiven = true;
        } else if (arg == "--bahnen") {
            options.lanes = parseInt(reader.value(arg), arg, MinLanes, MaxLanes);
        } else if (arg == "--vorlage") {
            options.templateFile = reader.value(arg);
        } else if (arg == "--behalten") {
            options.keep = true;
        } else if (arg == "-o" || arg == "--output") {
            options.output = reader.value(arg);
        } else if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        } else {
            throw UsageError(std::string(MessageEntriesOnly) + std::string(arg));
        }
    }
    if (options.list.empty()) {
        throw UsageError(std::string(MessageNoList));
    }
    if (!options.session) {
        throw UsageError(std::string(MessageNoSession));
    }
    if (entriesGiven && options.entryFiles.empty()) {
        throw UsageError(std::string(MessageNoEntries));
    }
    if (options.output.empty()) {
        throw UsageError(std::string(MessageNoPlanOutput));
    }
    // The kept plan and template are found from the list's own path, so a list read from "-" has
    // nowhere to keep them.
    if (options.keep && options.list == StandardStreamName) {
        throw UsageError(std::string(MessageKeepNeedsFile));
    }
    return options;
}

// Writes each warning as one UTF-8 line on standard error; an empty vector writes nothing.
void tell(const std::vector<std::u16string>& warnings) {
    for (const std::u16string& warning : warnings) {
        std::cerr << toUtf8(warning) << "\n";
    }
}

// Picks the template in order: an explicit --vorlage must be readable, otherwise the run stops
// with FileError ENOENT for whatever reason reading failed; then a template beside the list, if
// one can be read; else defaultTemplate().
PositionTemplate templateFor(TextFiles& files, const DutyPlanOptions& options, bool besideList) {
    if (!options.templateFile.empty()) {
        std::optional<PositionTemplate> given = readTemplate(files, options.templateFile);
        if (!given) {
            throw FileError(ENOENT, options.templateFile);
        }
        return std::move(*given);
    }
    if (besideList) {
        if (std::optional<PositionTemplate> kept =
                readTemplate(files, templatePathFor(options.list))) {
            return std::move(*kept);
        }
    }
    return defaultTemplate();
}

// The plans kept beside the list, laid onto the positions of this run.
struct KeptMeet {
    // Path of the duty-plan file derived from the list path; keep() rewrites this file.
    std::string path;
    PositionTemplate positions;
    int lanes = DefaultLanes;
    KeptSessions kept;

    // Returns a copy of the kept plan for the session, taking the first match. With none kept, it
    // returns an open plan over this run's positions for the current lane count.
    SessionPlan planOf(int session) const {
        const auto found =
            std::find_if(kept.plans.begin(), kept.plans.end(),
                         [&](const SessionPlan& plan) { return plan.session == session; });
        return found != kept.plans.end() ? *found
                                         : openPlan(session, sessionPositions(positions, lanes));
    }

    // Replaces any plan of the same session with the new one, sorts by session and rewrites the
    // whole file. Example: kept sessions 1 and 3, keeping 2 writes 1, 2, 3; keeping 3 again
    // replaces the old 3.
    void keep(TextFiles& files, SessionPlan plan) {
        std::vector<SessionPlan>& plans = kept.plans;
        std::erase_if(plans,
                      [&](const SessionPlan& other) { return other.session == plan.session; });
        plans.push_back(std::move(plan));
        std::sort(plans.begin(), plans.end(),
                  [](const SessionPlan& a, const SessionPlan& b) { return a.session < b.session; });
        writeDutyPlan(files, path, plans);
    }
};

// The template is read first because both keptLanes and keptSessions need its positions. With a
// list from standard input, no plan file is read, so nothing is kept and the lanes come only from
// --bahnen or the default.
KeptMeet readKeptMeet(TextFiles& files, const DutyPlanOptions& options,
                      const std::vector<JudgeFields>& judges) {
    // A list read from standard input has no files beside it.
    const bool besideList = options.list != StandardStreamName;
    KeptMeet meet;
    meet.path = dutyPlanPathFor(options.list);
    meet.positions = templateFor(files, options, besideList);
    const std::vector<KeptLine> lines =
        besideList ? readDutyPlan(files, meet.path) : std::vector<KeptLine>();
    // Lanes come from --bahnen first, then from the kept file, then DefaultLanes. Example: no
    // --bahnen and a file with 8 lanes gives 8; with neither, DefaultLanes.
    meet.lanes = options.lanes.value_or(keptLanes(lines, meet.positions).value_or(DefaultLanes));
    // Only the plan file's bare name, not its directory, is passed on as UTF-16.
    meet.kept = keptSessions(lines, meet.positions, meet.lanes, judges,
                             decodeUtf8(pathToUtf8(pathFromUtf8(meet.path).filename())));
    tell(meet.kept.warnings);
    return meet;
}

} // namespace

// Runs in a fixed order: options first, so usage errors come before any file is read. Then the
// list, the kept plan, the journals and optional entries, the proposal, the output file, and last
// the kept file.
int runDutyPlanCommand(std::span<char* const> args) {
    const DutyPlanOptions options = parseOptions(args);
    CliFiles files;
    const TableEditor list = loadTable(options.list);
    const std::vector<JudgeFields> judges = listJudges(list.table());
    KeptMeet meet = readKeptMeet(files, options, judges);
    const std::vector<Presence> present = readPresences(options.journals);
    std::optional<MeetEntries> entries;
    if (!options.entryFiles.empty()) {
        entries = readMeetEntries(files, options.entryFiles);
        tell(entries->warnings);
    }
    const int number = *options.session;
    // Without --meldungen, knownSession gets a null pointer instead of entries.
    const MeetSession session = knownSession(number, present, entries ? &*entries : nullptr);

    SessionPlan plan = meet.planOf(number);
    // Without entries, the swimmers are default-constructed.
    const SessionSwimmers swimmers =
        entries ? SessionSwimmers(*entries, number) : SessionSwimmers();
    // propose gets the session's plan, the candidates checked in for this session, every kept plan
    // and the swimmers; its warnings go to standard error.
    tell(propose(plan, sessionCandidates(judges, present, number), meet.kept.plans, swimmers));
    // Open positions only cause a note such as "Abschnitt 3: ..." on standard error; the run still
    // ends with ExitOk and the plan is still saved.
    if (std::any_of(plan.assignments.begin(), plan.assignments.end(),
                    [](const Assignment& assignment) { return !assignment.judge; })) {
        std::cerr << SessionStart << number << ": " << toUtf8(openPositionsText(plan)) << "\n";
    }

    // The file asked for first: a plan that cannot be written out is not kept either.
    // "-o -" writes to standard output.
    savePlan(plan, session, entries ? &*entries : nullptr, options.output, files, saveReportPdf);
    if (options.keep) {
        meet.keep(files, std::move(plan));
    }
    return ExitOk;
}

} // namespace jurix::cli
