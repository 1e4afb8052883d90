// jurix-qr-cli anmelden: one check-in station without a window, for a scanner on a small
// computer at the entrance. Each line from standard input, or each label the camera reads, is
// one scan; each answer is one line on standard output, written only after the journal holds
// the check-in.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"
#include "TableLoading.h"

#include "checkin/CheckInDesk.h"
#include "checkin/ShownText.h"
#include "shared/Utf8.h"

#include <ctime>
#include <iostream>
#include <limits>
#include <string>

namespace jurix::cli {
namespace {

// The most bytes of a line that are kept: the longest code in characters of four bytes each,
// and one character more, so that a longer line is still known as too long. What a broken
// scanner or a pasted file sends beyond it is skipped unread, and the station's memory does not
// grow with it.
constexpr std::size_t MostBytesKept = 4 * (LongestCode + 1);

struct CheckInOptions {
    std::string list;
    std::string journal;
    int session = 0;
    std::string date;
    std::string name;
    bool admit = false;
    // The camera instead of standard input; with a name, the camera it stands for.
    bool camera = false;
    std::string cameraName;
};

// TT.MM.JJJJ, as the sessions' dates are written.
bool isDate(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return false;
    }
    for (const std::size_t at : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (Digits.find(text[at]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

CheckInOptions parseOptions(std::span<char* const> args) {
    CheckInOptions options;
    bool sessionGiven = false;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "--liste") {
            options.list = reader.value(arg);
        } else if (arg == "--journal") {
            options.journal = reader.value(arg);
        } else if (arg == "--abschnitt") {
            options.session = parseInt(reader.value(arg), arg, 1, 9999);
            sessionGiven = true;
        } else if (arg == "--datum") {
            options.date = reader.value(arg);
        } else if (arg == "--name") {
            options.name = reader.value(arg);
        } else if (arg == "--aufnehmen") {
            options.admit = true;
        } else if (arg == "--kamera") {
            options.camera = true;
            if (!reader.atEnd() && !reader.peek().starts_with("--")) {
                options.cameraName = reader.next();
            }
        } else {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        }
    }
    if (options.list.empty()) {
        throw UsageError("Es fehlt die Liste der Kampfrichter (--liste DATEI).");
    }
    if (options.journal.empty()) {
        throw UsageError("Es fehlt das Anwesenheitsjournal (--journal DATEI).");
    }
    if (!sessionGiven) {
        throw UsageError("Es fehlt der Abschnitt (--abschnitt N).");
    }
    if (!options.date.empty() && !isDate(options.date)) {
        throw UsageError("Das Datum muss die Form TT.MM.JJJJ haben: " + options.date);
    }
    return options;
}

std::u16string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return decodeUtf8(text);
}

// The session as the options name it; what they leave out comes from the journal, which has
// seen the session before a restart, else the date is today's.
MeetSession sessionOf(const CheckInOptions& options, const CheckInDesk& desk) {
    MeetSession session;
    session.number = options.session;
    for (const MeetSession& known : desk.journalSessions()) {
        if (known.number == options.session) {
            session = known;
        }
    }
    if (!options.date.empty()) {
        session.date = decodeUtf8(options.date);
    } else if (session.date.empty()) {
        session.date = today();
    }
    if (!options.name.empty()) {
        session.name = decodeUtf8(options.name);
    }
    return session;
}

// outcome;Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;HH:MM:SS[;layout mismatch]. A
// code's control characters are written out: one line per scan, which no terminal acts on.
std::string answerLine(const CheckInResult& result) {
    std::u16string line(outcomeText(result.outcome));
    const JudgeFields judge = shownFields(result.judge);
    for (const std::u16string* field :
         {&judge.familienname, &judge.vorname, &judge.verein, &judge.lizenzNr, &judge.vereinsId}) {
        line += u';';
        line += *field;
    }
    line += u';';
    line += clockTime(result.time);
    if (result.layout != LayoutMismatch::None) {
        line += u';';
        line += layoutMismatchText(result.layout);
    }
    return toUtf8(line);
}

// The next line of `in` without its line end, at most MostBytesKept bytes of it; false at the
// end of the input.
bool readScan(std::istream& in, std::string& line) {
    line.resize(MostBytesKept + 1);
    in.getline(line.data(), static_cast<std::streamsize>(line.size()));
    const auto count = static_cast<std::size_t>(in.gcount());
    if (in.bad() || (count == 0 && in.fail())) {
        return false;
    }
    if (in.fail()) {
        // Longer than any code: the rest of it is passed over to its line end.
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        line.resize(count);
    } else {
        // The line end is counted when it was read.
        line.resize(in.eof() ? count : count - 1);
    }
    return true;
}

std::u16string scannedLine(std::string_view line) {
    // A scanner on a terminal may end its line with CR LF.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return decodeUtf8(line);
}

} // namespace

int runCheckInCommand(std::span<char* const> args) {
    const CheckInOptions options = parseOptions(args);
    const TableEditor editor = loadTable(options.list);
    CheckInDesk desk(editor.table(), options.journal);
    const JournalContents restored = desk.openJournal();
    if (const std::u16string warning = journalWarning(restored, options.journal);
        !warning.empty()) {
        std::cerr << toUtf8(warning) << "\n";
    }
    desk.setSession(sessionOf(options, desk));

    const auto handle = [&](const std::u16string& scanned) {
        CheckInResult result = desk.scan(scanned);
        if (result.outcome == CheckInOutcome::NotInList && options.admit && result.code) {
            const LayoutMismatch layout = result.layout;
            result = desk.admit(0, *result.code);
            result.layout = layout;
        }
        if (result.version != 0) {
            // The answer line keeps its fields; the other version is worth a word beside it.
            std::cerr << "Code der Version " << result.version
                      << ": gelesen, soweit seine Felder reichen.\n";
        }
        if (result.outcome == CheckInOutcome::NotSaved) {
            std::cerr << toUtf8(result.failure) << "\n";
        }
        // One line per scan, at once: a program reading the answers waits for each.
        std::cout << answerLine(result) << std::endl;
    };
    if (options.camera) {
        // Until the camera cannot be read any more; Ctrl+C ends the station as well, with every
        // check-in already on the disk.
        const std::string stopped = readCameraLines(options.cameraName, handle);
        std::cerr << stopped << "\n";
        checkStandardOutput();
        return ExitUsage;
    }
    std::string line;
    while (readScan(std::cin, line)) {
        handle(scannedLine(line));
    }
    checkStandardOutput();
    return ExitOk;
}

} // namespace jurix::cli
