// jurix-qr-cli gestellung: which clubs brought the judges their starts oblige them to, and which
// owe a fine, from the meet's entry files and the stations' journals.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"
#include "ReportOutput.h"

#include "clubaccount/ClubAccount.h"
#include "judgefiles/MeetEntries.h"
#include "shared/Utf8.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace jurix::cli {
namespace {

constexpr std::string_view MessageNoEntries = "Es fehlen die Meldedateien (--meldungen DATEI...).";
constexpr std::string_view MessageEntriesFirst =
    "Die Meldedateien folgen auf --meldungen; unerwartetes Argument: ";

constexpr int MaxSession = 9999;

struct ClubAccountOptions {
    std::vector<std::string> entryFiles;
    std::vector<std::string> journals;
    std::optional<int> session;
    bool foreignClubsOwe = false;
    std::string output;
};

ClubAccountOptions parseOptions(std::span<char* const> args) {
    ClubAccountOptions options;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "--meldungen") {
            // Its names run up to the next option; given more than once, the lists add up.
            std::vector<std::string> names = reader.names();
            options.entryFiles.insert(options.entryFiles.end(), names.begin(), names.end());
        } else if (arg == "--journal") {
            options.journals.push_back(reader.value(arg));
        } else if (arg == "--abschnitt") {
            options.session = parseInt(reader.value(arg), arg, 1, MaxSession);
        } else if (arg == "--ausland-stellt") {
            options.foreignClubsOwe = true;
        } else if (arg == "-o" || arg == "--output") {
            options.output = reader.value(arg);
        } else if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        } else {
            throw UsageError(std::string(MessageEntriesFirst) + std::string(arg));
        }
    }
    // Without --meldungen or with none after it: the same message for both.
    if (options.entryFiles.empty()) {
        throw UsageError(std::string(MessageNoEntries));
    }
    if (options.output.empty()) {
        throw UsageError(std::string(MessageNoOutput));
    }
    return options;
}

} // namespace

int runClubAccountCommand(std::span<char* const> args) {
    const ClubAccountOptions options = parseOptions(args);
    CliFiles files;
    const MeetEntries entries = readMeetEntries(files, options.entryFiles);
    // What could not be counted is said, and what could is counted.
    for (const std::u16string& warning : entries.warnings) {
        std::cerr << toUtf8(warning) << "\n";
    }
    const std::vector<Presence> present = readPresences(options.journals);
    AccountSettings settings;
    settings.foreignClubsOwe = options.foreignClubsOwe;
    const std::vector<ClubAccountLine> lines =
        clubAccount(entries, present, settings, options.session);
    saveReport(accountReport(entries, lines, settings, options.session), options.output);
    return ExitOk;
}

} // namespace jurix::cli
