// jurix-qr-cli anwesenheit and einsaetze: the reports made of the stations' journals.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"
#include "ReportOutput.h"

#include "checkin/Attendance.h"
#include "dutyplan/DutyPlanFile.h"
#include "report/ReportFile.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"
#include "shared/Utf8.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace jurix::cli {
namespace {

// Raised by parseOptions after the whole argument list has been read, when no positional journal
// path was given.
constexpr std::string_view MessageNoJournal = "Es fehlt das Anwesenheitsjournal (J...).";

// A session number as the check-in takes it.
constexpr int MaxSession = 9999;

// The parsed call of both report commands: session stays unset for all sessions, plan stays empty
// when no duty plan was named, and journals keep the order given.
struct ReportOptions {
    std::vector<std::string> journals;
    std::string output;
    std::optional<int> session;
    std::string plan;
};

// Which of the two command-specific options parseOptions accepts; the other falls through to the
// unknown-option check, so --einsatzplan given to anwesenheit raises UsageError.
enum class Takes { Session, Plan };

ReportOptions parseOptions(std::span<char* const> args, Takes takes) {
    ReportOptions options;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "-o" || arg == "--output") {
            options.output = reader.value(arg);
        } else if (takes == Takes::Session && arg == "--abschnitt") {
            // The session must lie in 0 to MaxSession, the range passed to parseInt.
            options.session = parseInt(reader.value(arg), arg, 0, MaxSession);
        } else if (takes == Takes::Plan && arg == "--einsatzplan") {
            options.plan = reader.value(arg);
        } else if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        } else {
            // Every non-option argument is a journal path, so journals may stand anywhere among
            // the options.
            options.journals.emplace_back(arg);
        }
    }
    // Checked only after the loop, so every argument is seen first; a call lacking both journal
    // and output reports the missing journal.
    if (options.journals.empty()) {
        throw UsageError(std::string(MessageNoJournal));
    }
    if (options.output.empty()) {
        throw UsageError(std::string(MessageNoOutput));
    }
    return options;
}

// A file that is not there is a mistyped name, not an empty one.
void requireFile(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps exists from throwing; a failure while checking returns false
    // and raises the same ENOENT FileError as a missing file.
    if (!std::filesystem::exists(pathFromUtf8(path), error)) {
        throw FileError(ENOENT, path);
    }
}

} // namespace

// Reads the journals in the given order, so the first missing one raises FileError before any
// later one is read. Each journal's warning goes to standard error at once; then all contents are
// merged and presentJudges derives the presence list.
std::vector<Presence> readPresences(const std::vector<std::string>& paths) {
    std::vector<JournalContents> journals;
    for (const std::string& path : paths) {
        // A journal that is not there is a mistyped name, not a station without check-ins.
        requireFile(path);
        JournalContents contents = readJournal(path);
        if (const std::u16string warning = journalWarning(contents, path); !warning.empty()) {
            std::cerr << toUtf8(warning) << "\n";
        }
        journals.push_back(std::move(contents));
    }
    const std::vector<JournalEntry> entries = mergeJournals(std::move(journals));
    return presentJudges(entries);
}

// Hands jurix::saveReport the command line's file access and saveReportPdf as the routine that
// draws PDF output.
void saveReport(const Report& report, const std::string& output) {
    CliFiles files;
    jurix::saveReport(report, output, files, saveReportPdf);
}

int runAttendanceCommand(std::span<char* const> args) {
    const ReportOptions options = parseOptions(args, Takes::Session);
    const std::vector<Presence> present = readPresences(options.journals);
    saveReport(attendanceReport(present, options.session), options.output);
    return ExitOk;
}

int runServicesCommand(std::span<char* const> args) {
    const ReportOptions options = parseOptions(args, Takes::Plan);
    const std::vector<Presence> present = readPresences(options.journals);
    CliFiles files;
    PositionLookup positions;
    // Without --einsatzplan the lookup stays default-constructed; with it, the plan gets the same
    // existence check as the journals before keptPositions reads it.
    if (!options.plan.empty()) {
        requireFile(options.plan);
        positions = keptPositions(files, options.plan);
    }
    saveReport(servicesReport(present, positions), options.output);
    return ExitOk;
}

} // namespace jurix::cli
