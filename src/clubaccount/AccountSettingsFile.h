#pragma once

#include "clubaccount/ClubAccount.h"

#include "judgefiles/MeetEntries.h"
#include "platform/TextFile.h"

#include <optional>
#include <string>

// What the account of judges owed keeps beside a judge list and its journal, so that a station
// opened again shows the account as it was left: its settings, and the entries counted from the
// meet's files without opening them again. Both are small ";"-separated UTF-8 files.
namespace jurix {

// "liste.csv" keeps its settings in "liste.csv.gestellung.csv".
std::string accountSettingsPathFor(const std::string& listPath);

// The settings read, and why the defaults were taken instead where the file could not be read.
struct LoadedAccountSettings {
    AccountSettings settings;
    // Empty when the file was read or does not exist.
    std::u16string warning;
};

// A missing file gives the defaults; one that is broken, or holds what this program does not
// know, the defaults and a German warning naming it. Raises FileError when it exists but cannot
// be read.
LoadedAccountSettings readAccountSettings(TextFiles& files, const std::string& path);

// Replaces the file only once the new one is complete; raises FileError.
void writeAccountSettings(TextFiles& files, const std::string& path,
                          const AccountSettings& settings);

// "liste.csv" keeps its counted entries in "liste.csv.meldungen.csv".
std::string meetEntriesPathFor(const std::string& listPath);

struct LoadedMeetEntries {
    // Nothing when the file does not exist or could not be read.
    std::optional<MeetEntries> entries;
    // Empty unless the file exists but could not be read.
    std::u16string warning;
};

// The meet's name and nation, its sessions, its clubs, their starts and promised judges, and
// the warnings of the reading, as readMeetEntries gave them.
void saveMeetEntries(TextFiles& files, const std::string& path, const MeetEntries& entries);

// What saveMeetEntries wrote. Raises FileError when the file exists but cannot be read.
LoadedMeetEntries loadMeetEntries(TextFiles& files, const std::string& path);

} // namespace jurix
