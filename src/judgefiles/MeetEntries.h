#pragma once

#include "judgefiles/MeetSession.h"
#include "platform/TextFile.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace jurix {

// A club of a meet, as the entries name it.
struct MeetClub {
    std::u16string name;
    // The Vereinskennzahl (DSV) or the Lenex `code`; empty when the file has none.
    std::u16string code;
    // The club's nation ("GER"); empty when not known.
    std::u16string nation;

    bool operator==(const MeetClub&) const = default;
};

// A swimmer the entries name, and the sessions he is entered in: a judge who swims there
// cannot sit at the pool's edge at the same time.
struct MeetSwimmer {
    std::u16string familyName;
    std::u16string givenName;
    // Index into MeetEntries::clubs.
    std::size_t club = 0;
    // Sorted, each once.
    std::vector<int> sessions;
    // The name of the file that enters him, for a message.
    std::u16string file;

    bool operator==(const MeetSwimmer&) const = default;
};

// What a meet's entry files say about its clubs and sessions: the starts each club entered in
// each session, and how many different judges it promised there. Several files (one DSV
// Vereinsmeldeliste per club, maybe a Wettkampfdefinitionsliste for the sessions, or one Lenex
// file) come together in one.
struct MeetEntries {
    std::u16string meetName;
    // The meet's nation: Lenex MEET@nation, "GER" for DSV files.
    std::u16string meetNation;
    // Where the meet is held: Lenex MEET@city, the DSV VERANSTALTUNG's Ort; empty when not known.
    std::u16string meetCity;
    std::vector<MeetSession> sessions;
    // Each club once: the same club ID, else the same name (trimmed, without letter case).
    std::vector<MeetClub> clubs;
    // (index into clubs, session number) → count.
    std::map<std::pair<std::size_t, int>, int> starts;
    std::map<std::pair<std::size_t, int>, int> promisedJudges;
    // Each swimmer entered in an event of a known session, once per file that enters him.
    std::vector<MeetSwimmer> swimmers;
    // German sentences, each naming its file: entries whose event is not found (how many), a
    // Vereinsmeldeliste without sessions, two files of one club, a club found under two names,
    // a Lenex file without entries or results.
    std::vector<std::u16string> warnings;
};

// Reads and joins the given entry files. Raises JudgeFileRefused (naming the file) for a file
// that is no DSV or Lenex file or is broken, FileError when one cannot be read.
MeetEntries readMeetEntries(TextFiles& files, const std::vector<std::string>& paths);

} // namespace jurix
