// Feeds arbitrary bytes to the account of judges owed as the two files it keeps beside a list,
// its settings and the entries it counted, edited by hand or cut short by a crash. Neither may
// raise anything: what cannot be read gives the defaults (settings) or nothing (entries) and a
// warning, never both a warning and what was read. Settings read keep a valid rule; entries read
// name a club of theirs in every count. Either kept again and read back is what was read, and the
// account and its report are made of what was read as the window makes them, their totals the
// sums of their lines. The input is both files; where it holds the byte 0x1E, the settings are
// what stands before it, the entries what follows.
#include "FuzzCheck.h"
#include "FuzzMemoryFiles.h"

#include "clubaccount/AccountSettingsFile.h"
#include "clubaccount/ClubAccount.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jurix;

const std::string SettingsPath = accountSettingsPathFor("liste.csv");
const std::string EntriesPath = meetEntriesPathFor("liste.csv");

AccountSettings checkedSettings(fuzz::MemoryFiles& files) {
    const LoadedAccountSettings read = readAccountSettings(files, SettingsPath);
    if (!read.warning.empty()) {
        JURIX_FUZZ_CHECK(read.settings == AccountSettings{});
        return read.settings;
    }
    JURIX_FUZZ_CHECK(!ruleProblem(read.settings.rule));
    JURIX_FUZZ_CHECK(!read.settings.fineCentsPerMissing ||
                     (*read.settings.fineCentsPerMissing >= 0 &&
                      *read.settings.fineCentsPerMissing <= MaxFineCents));
    writeAccountSettings(files, SettingsPath, read.settings);
    const LoadedAccountSettings again = readAccountSettings(files, SettingsPath);
    JURIX_FUZZ_CHECK(again.warning.empty());
    JURIX_FUZZ_CHECK(again.settings == read.settings);
    return read.settings;
}

// What the file keeps of the entries: neither the meet's town nor the swimmers.
bool sameKept(const MeetEntries& a, const MeetEntries& b) {
    return a.meetName == b.meetName && a.meetNation == b.meetNation && a.sessions == b.sessions &&
           a.clubs == b.clubs && a.starts == b.starts && a.promisedJudges == b.promisedJudges &&
           a.warnings == b.warnings && b.meetCity.empty() && b.swimmers.empty();
}

std::optional<MeetEntries> checkedEntries(fuzz::MemoryFiles& files) {
    LoadedMeetEntries read = loadMeetEntries(files, EntriesPath);
    JURIX_FUZZ_CHECK(read.entries.has_value() == read.warning.empty());
    if (!read.entries) {
        return std::nullopt;
    }
    const MeetEntries& entries = *read.entries;
    for (const auto* counts : {&entries.starts, &entries.promisedJudges}) {
        for (const auto& [key, count] : *counts) {
            JURIX_FUZZ_CHECK(key.first < entries.clubs.size());
            JURIX_FUZZ_CHECK(count >= 0);
        }
    }
    saveMeetEntries(files, EntriesPath, entries);
    const LoadedMeetEntries again = loadMeetEntries(files, EntriesPath);
    JURIX_FUZZ_CHECK(again.warning.empty() && again.entries);
    JURIX_FUZZ_CHECK(sameKept(entries, *again.entries));
    return std::move(read.entries);
}

// The account of the whole meet and of each session, as the window shows and prints it.
void makeAccount(const MeetEntries& entries, const AccountSettings& settings) {
    std::set<std::optional<int>> sessions = {std::nullopt};
    for (const auto& [key, count] : entries.starts) {
        sessions.insert(key.second);
    }
    for (const std::optional<int>& session : sessions) {
        const std::vector<ClubAccountLine> lines = clubAccount(entries, {}, settings, session);
        long long starts = 0;
        long long promised = 0;
        for (const ClubAccountLine& line : lines) {
            JURIX_FUZZ_CHECK(line.missing >= 0 && line.missing == line.owed);
            JURIX_FUZZ_CHECK(!session || line.session == *session);
            fineFor(line.missing, settings);
            starts += line.starts;
            promised += line.promised;
        }
        // The totals are the lines' sums, however large the counts read.
        const AccountTotals totals = totalsOf(lines);
        JURIX_FUZZ_CHECK(totals.starts == starts && totals.promised == promised);
        accountReport(entries, lines, settings, session);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\x1E');
    fuzz::MemoryFiles files;
    files.put(SettingsPath, bytes.substr(0, split));
    files.put(EntriesPath, split == std::string_view::npos ? bytes : bytes.substr(split + 1));
    const AccountSettings settings = checkedSettings(files);
    if (const std::optional<MeetEntries> entries = checkedEntries(files)) {
        makeAccount(*entries, settings);
        makeAccount(*entries, AccountSettings{});
    }
    return 0;
}
