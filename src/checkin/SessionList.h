#pragma once

#include "judgefiles/MeetSession.h"
#include "platform/TextFile.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

// The sessions a check-in station offers, kept beside the judge list so that a station opened
// again offers every one of them with its start time, and the one chosen; and how sessions read
// from a meet file or entered by hand join them without moving a check-in to another session.
namespace jurix {

class CheckInDesk;

// "liste.csv" keeps its sessions in "liste.csv.abschnitte.csv".
std::string sessionsPathFor(const std::string& listPath);

// The sessions a station offers, by number, and the one chosen.
struct StationSessions {
    std::vector<MeetSession> sessions;
    std::optional<MeetSession> chosen;
    // Why the kept sessions could not be read; empty when they were, or there were none.
    std::u16string warning;
};

// The kept sessions, and those of the journal's check-ins that the file lacks (a journal older
// than the file, or a file lost). Without a kept choice the session checked in last is chosen.
// Raises FileError when the file exists but cannot be read.
StationSessions restoreSessions(TextFiles& files, const std::string& listPath,
                                const CheckInDesk& desk);

// Replaces the kept file only once the new one is complete; raises FileError.
void keepSessions(TextFiles& files, const std::string& listPath,
                  std::span<const MeetSession> sessions, std::optional<int> chosen);

// A session with check-ins as it is, and as a meet file or the hand entry has it.
struct SessionDifference {
    MeetSession before;
    MeetSession after;

    bool operator==(const SessionDifference&) const = default;
};

// Sessions set against those a station knows: a new number is added; a session without check-ins
// takes what the other names (a meet file knows more than a hand entry); a session with
// check-ins keeps its date and name until the user says otherwise, and takes a start time, which
// its check-ins were not recorded under.
struct SessionMerge {
    // The known sessions with what is taken without asking, by number.
    std::vector<MeetSession> sessions;
    // Sessions with check-ins that the other names differently: shown and taken only on the
    // user's word.
    std::vector<SessionDifference> differing;
    int read = 0;
    int added = 0;
    int changed = 0;
    // Known already as they are read, or differing and not taken.
    int leftAlone = 0;
};

SessionMerge mergeSessions(std::span<const MeetSession> known, const std::set<int>& withCheckIns,
                           std::span<const MeetSession> incoming);

// The question that shows each differing session as it is and as it would be.
std::u16string sessionQuestion(std::span<const SessionDifference> differing);

// Takes the differing sessions over on the user's word: each change is a line of the journal
// first, so that the check-ins before it keep the session as it was. Returns why a change could
// not be recorded (that session then stays as it was); empty when all were.
std::u16string takeOverSessions(CheckInDesk& desk, SessionMerge& merge);

// "Aus der Meldedatei wurden 5 Abschnitte gelesen: 2 hinzugefügt, 1 geändert, 2 belassen."
std::u16string sessionMergeReport(const SessionMerge& merge);

// A session in words: "Abschnitt 2 – 17.12.2026 14:00 – Nachmittag", without the parts it lacks.
std::u16string sessionText(const MeetSession& session);

} // namespace jurix
