// Feeds arbitrary bytes to the check-in as the sessions kept beside the list, edited by hand or
// cut short by a crash, with a journal that has check-ins in two sessions. Nothing may escape;
// the station offers its sessions by number, every session of the journal among them, and a
// chosen one it offers. What it offers, kept again and read back, is what it offered: a station
// opened twice shows the same sessions and the same choice.
#include "FuzzCheck.h"
#include "FuzzMemoryFiles.h"
#include "FuzzScratchFile.h"

#include "checkin/CheckInDesk.h"
#include "checkin/Journal.h"
#include "checkin/SessionList.h"
#include "table/JudgeTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace jurix;

// The check-in in session 4 comes before the one in session 2: the one chosen without a kept
// choice is the last, not the highest.
constexpr std::string_view Journal =
    "Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;"
    "Qualifikationen;MWD;Art;Gescannt\r\n"
    "2026-12-17T09:00:00+01:00;4;17.12.2026;Vorlauf;Acar;Deniz;1. SC Lindenau;;6031;ST;D;Hand;\r\n"
    "2026-12-17T15:00:00+01:00;2;17.12.2026;Finale;Berg;Tom;SV Blautal;;4711;WKR;M;Hand;\r\n";

// A desk is opened once: it claims its journal for as long as it lives.
struct Station {
    Station() : listPath(fuzz::scratchFile("liste.csv")), desk(table, journalPathFor(listPath)) {
        const std::string journal = journalPathFor(listPath);
        fuzz::writeScratch(journal, reinterpret_cast<const std::uint8_t*>(Journal.data()),
                           Journal.size());
        desk.openJournal();
        // The desk holds what it read; the file would only be left behind.
        std::error_code ignored;
        std::filesystem::remove(pathFromUtf8(journal), ignored);
    }

    std::string listPath;
    JudgeTable table;
    CheckInDesk desk;
};

bool offers(const StationSessions& restored, const MeetSession& session) {
    return std::find(restored.sessions.begin(), restored.sessions.end(), session) !=
           restored.sessions.end();
}

bool offersNumber(const StationSessions& restored, int number) {
    return std::any_of(restored.sessions.begin(), restored.sessions.end(),
                       [number](const MeetSession& session) { return session.number == number; });
}

void checkRestored(const StationSessions& restored, const CheckInDesk& desk) {
    JURIX_FUZZ_CHECK(std::is_sorted(
        restored.sessions.begin(), restored.sessions.end(),
        [](const MeetSession& a, const MeetSession& b) { return a.number < b.number; }));
    for (const MeetSession& session : desk.journalSessions()) {
        JURIX_FUZZ_CHECK(offersNumber(restored, session.number));
    }
    // The journal's sessions alone when the kept ones could not be read.
    if (!restored.warning.empty()) {
        JURIX_FUZZ_CHECK(restored.sessions == desk.journalSessions());
    }
    JURIX_FUZZ_CHECK(restored.chosen.has_value());
    JURIX_FUZZ_CHECK(offers(restored, *restored.chosen));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Station station;
    fuzz::MemoryFiles files;
    const std::string kept = sessionsPathFor(station.listPath);
    files.put(kept, std::string_view(reinterpret_cast<const char*>(data), size));

    const StationSessions restored = restoreSessions(files, station.listPath, station.desk);
    checkRestored(restored, station.desk);

    keepSessions(files, station.listPath, restored.sessions, restored.chosen->number);
    const StationSessions again = restoreSessions(files, station.listPath, station.desk);
    JURIX_FUZZ_CHECK(again.warning.empty());
    JURIX_FUZZ_CHECK(again.sessions == restored.sessions);
    JURIX_FUZZ_CHECK(again.chosen == restored.chosen);
    return 0;
}
