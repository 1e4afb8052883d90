#pragma once

#include "MeetSessionCases.h"
#include "TempFolder.h"

#include "judgefiles/MeetEntries.h"
#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace jurix::test {

inline std::string meetFixture(const std::string& name) {
    return std::string(JURIX_FIXTURES) + "/meldungen/" + name;
}

// One line per club, so that a failing comparison shows which club and session are off:
// "SV Blautal 1921 | 4711 | GER | Starts 1:3 2:1 | Kampfrichter 1:2".
inline std::vector<std::string> clubLines(const MeetEntries& entries) {
    const auto counts = [&](const std::map<std::pair<std::size_t, int>, int>& map,
                            std::size_t club) {
        std::string text;
        for (const auto& [key, count] : map) {
            if (key.first == club) {
                text += " " + std::to_string(key.second) + ":" + std::to_string(count);
            }
        }
        return text;
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < entries.clubs.size(); ++i) {
        const MeetClub& club = entries.clubs[i];
        lines.push_back(toUtf8(club.name) + " | " + toUtf8(club.code) + " | " +
                        toUtf8(club.nation) + " | Starts" + counts(entries.starts, i) +
                        " | Kampfrichter" + counts(entries.promisedJudges, i));
    }
    // Nothing counted for a club that is not in the list.
    for (const auto* map : {&entries.starts, &entries.promisedJudges}) {
        for (const auto& [key, count] : *map) {
            EXPECT_LT(key.first, entries.clubs.size()) << count;
        }
    }
    return lines;
}

// One line per swimmer: "Adam, Ida | SV Blautal 1921 | 1 2 | verein_blautal.dsv7".
inline std::vector<std::string> swimmerLines(const MeetEntries& entries) {
    std::vector<std::string> lines;
    for (const MeetSwimmer& swimmer : entries.swimmers) {
        std::string line = toUtf8(swimmer.familyName) + ", " + toUtf8(swimmer.givenName) + " | " +
                           toUtf8(entries.clubs.at(swimmer.club).name) + " |";
        for (const int session : swimmer.sessions) {
            line += " " + std::to_string(session);
        }
        lines.push_back(line + " | " + toUtf8(swimmer.file));
    }
    return lines;
}

inline std::vector<std::string> warningsOf(const MeetEntries& entries) {
    std::vector<std::string> warnings;
    for (const std::u16string& warning : entries.warnings) {
        warnings.push_back(toUtf8(warning));
    }
    return warnings;
}

// A file by its name and bytes.
using NamedFile = std::pair<std::string, std::string>;

// The entries of the files, written under their names to a folder of their own.
inline MeetEntries entriesOf(const std::vector<NamedFile>& files) {
    TempFolder folder;
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        paths.push_back(folder.file(name));
        writeBytes(paths.back(), bytes);
    }
    LocalTextFiles local;
    return readMeetEntries(local, paths);
}

// The sentence with which such files are refused; empty when they are taken.
inline std::string entriesRefusal(const std::vector<NamedFile>& files) {
    try {
        entriesOf(files);
    } catch (const JudgeFileRefused& refused) {
        return refused.what();
    }
    return {};
}

struct EntriesCase {
    const char* what;
    std::vector<NamedFile> files;
    std::vector<std::string> clubs;
    std::vector<std::string> warnings;
    std::vector<int> sessionNumbers;
};

inline void expectEntries(std::initializer_list<EntriesCase> cases) {
    for (const EntriesCase& c : cases) {
        const MeetEntries entries = entriesOf(c.files);
        EXPECT_EQ(clubLines(entries), c.clubs) << c.what;
        EXPECT_EQ(warningsOf(entries), c.warnings) << c.what;
        std::vector<int> numbers;
        for (const MeetSession& session : entries.sessions) {
            numbers.push_back(session.number);
        }
        EXPECT_EQ(numbers, c.sessionNumbers) << c.what;
    }
}

} // namespace jurix::test
