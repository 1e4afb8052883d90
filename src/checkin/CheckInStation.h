#pragma once

#include "Attendance.h"
#include "CheckInDesk.h"
#include "SessionList.h"

#include "platform/TextFile.h"
#include "shared/ChangeNotice.h"
#include "table/JudgeTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// What a line given to the station came to.
enum class EntryKind {
    // An empty line and no judge picked: nothing to do.
    Nothing,
    // No session is chosen yet, so nothing can be recorded.
    NoSession,
    // The desk's answer, in `result`.
    Result,
};

struct EntryAnswer {
    EntryKind kind = EntryKind::Nothing;
    CheckInResult result;
};

// How many judges of one club are present, the club named as its first check-in has it.
struct ClubCount {
    std::u16string club;
    int count = 0;

    bool operator==(const ClubCount&) const = default;
};

// What a change of the station touched, so that a window redraws only that.
enum class StationChange {
    // The sessions offered or the chosen one; the present judges follow the chosen one.
    Sessions,
    // A check-in, an admission or a taking back in the chosen session.
    CheckIns,
};

// One check-in station as the window "Anwesenheit" shows it: the desk with its journal, the
// sessions offered with the chosen one (kept beside the list whenever they change), the judge a
// scan found missing from the list, the name search, and who is present with the count per
// club. The window draws what it says and hands it what the user does; listeners hear of every
// change.
class CheckInStation {
public:
    // Asked before sessions with check-ins take other data; true takes them.
    using Confirm = std::function<bool(const std::u16string& question)>;
    // Adds a judge the table lacked as its new last row and returns the row's number; 0 when
    // the table did not take him.
    using AddRow = std::function<int(const TableRow& row)>;
    using Listener = ChangeNotice<StationChange>::Listener;

    // At most this many judges are offered for a typed name; more means: type on.
    static constexpr std::size_t MostNameHits = 12;
    // A typed name is looked for from this many characters on and up to that many; a scanned
    // code is longer and holds field separators.
    static constexpr std::size_t ShortestName = 2;
    static constexpr std::size_t LongestName = 60;

    // The journal and the sessions lie beside the list `listPath` (a file name as the file
    // system has it). `clock` gives the journal's times and today's date for a new session.
    CheckInStation(const JudgeTable& table, TextFiles& files, std::string listPath,
                   CheckInDesk::Clock clock = journalTimeNow);

    // Claims and reads the journal, then offers the sessions as the station was left and
    // chooses the one chosen then. Returns what the window should say about torn journal lines
    // or a kept file that could not be read; empty when nothing. Raises FileError or
    // JournalRefused, and then the station must not be used.
    std::u16string open();

    const std::vector<MeetSession>& sessions() const { return m_sessions; }
    // The current session; none until one is chosen.
    std::optional<MeetSession> chosen() const;
    // A new session proposed for the hand entry: the next number, today, the present hour.
    MeetSession nextSession() const;

    // Makes a session known and current, as the list or the hand entry has it; a session with
    // check-ins that it names otherwise changes only when `confirm` says so. Returns why a
    // change could not be recorded or kept; empty when all went well.
    std::vector<std::u16string> choose(const MeetSession& session, const Confirm& confirm);
    // The sessions of a meet file set against the known ones, as choose() does; the merge says
    // how many were added, changed and left alone.
    SessionMerge addSessions(const std::vector<MeetSession>& incoming, const Confirm& confirm,
                             std::vector<std::u16string>& failures);

    // Enter on the input line: the judge picked from the offered names (a table row) when
    // there is one, else the line as a scanner typed it.
    EntryAnswer enter(std::u16string_view line, int pickedRow);
    // A line that can only be a scan: from the camera, or recognised as a scanner's keys.
    EntryAnswer scan(std::u16string_view line);

    // The judge the last scan found missing from the list, who can be admitted.
    bool canAdmit() const { return m_toAdmit.has_value(); }
    // Adds him through `addRow` and checks him in; none when there was none to add or the
    // table did not take him.
    std::optional<CheckInResult> admit(const AddRow& addRow);
    // The station's last check-in in the current session taken back (CheckInDesk::takeBackLast).
    std::optional<CheckInResult> takeBackLast();

    // The data rows whose judge a typed name finds, in list order: 2 to 60 characters without
    // a field separator, in either order of family and given name, letter case and accents not
    // counting; at most MostNameHits.
    std::vector<int> findNames(std::u16string_view typed) const;

    // Who is present in the current session, by time; none while no session is chosen.
    std::vector<Presence> present() const;
    // The present judges per club, grouped as the reports group them (table/JudgeIdentity.h),
    // the clubs in German alphabetical order.
    std::vector<ClubCount> clubCounts() const;
    // The session the attendance report covers: the chosen one, or every one.
    std::optional<int> reportSession(bool allSessions) const;

    const CheckInDesk& desk() const { return m_desk; }
    const JudgeTable& table() const { return m_table; }

    int subscribe(Listener listener);
    void unsubscribe(int id);

private:
    // The chosen session's number; none before one is chosen.
    std::optional<int> chosenNumber() const;
    // Sets the merged sessions, asking about those with check-ins; the current session follows
    // its new name.
    SessionMerge merge(const std::vector<MeetSession>& incoming, const Confirm& confirm,
                       std::vector<std::u16string>& failures);
    // Writes the sessions and the chosen one beside the list when they changed.
    void keep(std::vector<std::u16string>& failures);
    EntryAnswer checkIn(CheckInResult result);
    void rememberNames();
    void notify(StationChange change);

    const JudgeTable& m_table;
    TextFiles& m_files;
    std::string m_listPath;
    CheckInDesk::Clock m_clock;
    CheckInDesk m_desk;
    std::vector<MeetSession> m_sessions;
    bool m_chosen = false;
    // What the file of sessions holds, so that it is written only when something changed.
    struct Kept {
        std::vector<MeetSession> sessions;
        std::optional<int> chosen;
        bool operator==(const Kept&) const = default;
    };
    Kept m_kept;
    std::optional<ScannedCode> m_toAdmit;
    // Per data row the names a typed name is looked for in, folded; made again when the table
    // changed.
    std::vector<std::u16string> m_names;
    ChangeNotice<StationChange> m_notice;
};

} // namespace jurix
