// Feeds arbitrary bytes to the readers of a meet's files: its sessions, as the check-in takes
// them, and its entries, as the account of judges owed and the duty plan take them. The input
// holds one to three files, split at the byte 0x1E, so that the entries of several clubs' files
// come together. A file may be refused with JudgeFileRefused, never with anything else, and
// what is read keeps the form the windows rely on: sessions by number, each once, with a date
// "TT.MM.JJJJ" and a start "HH:MM" or none; every count and swimmer names a club and a
// session the entries have. A DSV file's sessions are the same for the check-in and the account.
#include "FuzzCheck.h"
#include "FuzzMemoryFiles.h"

#include "judgefiles/JudgeFileKind.h"
#include "judgefiles/JudgeFileRefused.h"
#include "judgefiles/MeetEntries.h"
#include "judgefiles/MeetSessions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jurix;

constexpr char FileSeparator = '\x1E';
constexpr std::size_t MaxFiles = 3;

bool digitsAt(std::u16string_view text, std::initializer_list<std::size_t> places) {
    return std::all_of(places.begin(), places.end(),
                       [&](std::size_t i) { return text[i] >= u'0' && text[i] <= u'9'; });
}

int twoDigits(std::u16string_view text, std::size_t at) {
    return (text[at] - u'0') * 10 + (text[at + 1] - u'0');
}

void checkDate(std::u16string_view date) {
    if (date.empty()) {
        return;
    }
    JURIX_FUZZ_CHECK(date.size() == 10 && date[2] == u'.' && date[5] == u'.' &&
                     digitsAt(date, {0, 1, 3, 4, 6, 7, 8, 9}));
    JURIX_FUZZ_CHECK(twoDigits(date, 0) >= 1 && twoDigits(date, 0) <= 31);
    JURIX_FUZZ_CHECK(twoDigits(date, 3) >= 1 && twoDigits(date, 3) <= 12);
}

void checkTime(std::u16string_view time) {
    if (time.empty()) {
        return;
    }
    JURIX_FUZZ_CHECK(time.size() == 5 && time[2] == u':' && digitsAt(time, {0, 1, 3, 4}));
    JURIX_FUZZ_CHECK(twoDigits(time, 0) <= 23 && twoDigits(time, 3) <= 59);
}

// Sorted by number, each number once; names trimmed and on one line.
void checkSessions(const std::vector<MeetSession>& sessions) {
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const MeetSession& session = sessions[i];
        JURIX_FUZZ_CHECK(session.number >= 1);
        JURIX_FUZZ_CHECK(i == 0 || sessions[i - 1].number < session.number);
        checkDate(session.date);
        checkTime(session.startTime);
        JURIX_FUZZ_CHECK(std::none_of(session.name.begin(), session.name.end(),
                                      [](char16_t c) { return c < u' '; }));
        JURIX_FUZZ_CHECK(session.name.empty() ||
                         (session.name.front() != u' ' && session.name.back() != u' '));
    }
}

bool hasSession(const MeetEntries& entries, int number) {
    return std::any_of(entries.sessions.begin(), entries.sessions.end(),
                       [number](const MeetSession& session) { return session.number == number; });
}

void checkEntries(const MeetEntries& entries) {
    checkSessions(entries.sessions);
    for (const auto* counts : {&entries.starts, &entries.promisedJudges}) {
        for (const auto& [key, count] : *counts) {
            JURIX_FUZZ_CHECK(key.first < entries.clubs.size());
            JURIX_FUZZ_CHECK(hasSession(entries, key.second));
            JURIX_FUZZ_CHECK(count > 0);
        }
    }
    for (const MeetSwimmer& swimmer : entries.swimmers) {
        JURIX_FUZZ_CHECK(swimmer.club < entries.clubs.size());
        JURIX_FUZZ_CHECK(!swimmer.sessions.empty());
        JURIX_FUZZ_CHECK(std::is_sorted(swimmer.sessions.begin(), swimmer.sessions.end()));
        JURIX_FUZZ_CHECK(std::adjacent_find(swimmer.sessions.begin(), swimmer.sessions.end()) ==
                         swimmer.sessions.end());
        for (const int session : swimmer.sessions) {
            JURIX_FUZZ_CHECK(hasSession(entries, session));
        }
    }
    for (const std::u16string& warning : entries.warnings) {
        JURIX_FUZZ_CHECK(!warning.empty());
    }
}

std::optional<std::vector<MeetSession>> sessionsOf(fuzz::MemoryFiles& files,
                                                   const std::string& path) {
    try {
        std::vector<MeetSession> sessions = readMeetSessions(files, path);
        JURIX_FUZZ_CHECK(!sessions.empty());
        checkSessions(sessions);
        return sessions;
    } catch (const JudgeFileRefused& refused) {
        JURIX_FUZZ_CHECK(refused.what()[0] != '\0');
        return std::nullopt;
    }
}

std::optional<MeetEntries> entriesOf(fuzz::MemoryFiles& files,
                                     const std::vector<std::string>& paths) {
    try {
        MeetEntries entries = readMeetEntries(files, paths);
        checkEntries(entries);
        return entries;
    } catch (const JudgeFileRefused& refused) {
        // The user learns which of the files it was.
        JURIX_FUZZ_CHECK(std::string_view(refused.what()).starts_with("Datei \""));
        return std::nullopt;
    }
}

// A DSV file names no session names, and the check-in and the account take the same sessions
// from it; only a result list, which the account passes over, gives the account none.
void checkDsvFile(const std::vector<MeetSession>& sessions, const MeetEntries& entries) {
    if (entries.sessions.empty()) {
        return;
    }
    for (const MeetSession& session : sessions) {
        JURIX_FUZZ_CHECK(session.name.empty());
        JURIX_FUZZ_CHECK(std::find(entries.sessions.begin(), entries.sessions.end(), session) !=
                         entries.sessions.end());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    fuzz::MemoryFiles files;
    std::vector<std::string> paths;
    while (paths.size() < MaxFiles) {
        const std::size_t end =
            paths.size() + 1 < MaxFiles ? rest.find(FileSeparator) : std::string_view::npos;
        paths.push_back("meldung" + std::to_string(paths.size() + 1));
        files.put(paths.back(), rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    std::optional<std::vector<MeetSession>> firstSessions;
    for (const std::string& path : paths) {
        std::optional<std::vector<MeetSession>> sessions = sessionsOf(files, path);
        if (path == paths.front()) {
            firstSessions = std::move(sessions);
        }
    }
    const std::optional<MeetEntries> entries = entriesOf(files, paths);
    if (paths.size() == 1 && firstSessions && entries &&
        judgeFileKindOf(paths.front(), *files.bytesOf(paths.front())) == JudgeFileKind::Dsv) {
        checkDsvFile(*firstSessions, *entries);
    }
    return 0;
}
