#pragma once

#include "Attendance.h"
#include "Journal.h"
#include "JudgeMatching.h"
#include "ScannedCode.h"

#include "table/JudgeTable.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace jurix {

class FileLock;

enum class CheckInOutcome {
    // "angemeldet"
    CheckedIn,
    // "schon angemeldet um HH:MM": no second record.
    AlreadyCheckedIn,
    // "nicht in der Liste": a judge code whose judge the table lacks.
    NotInList,
    // "kein Kampfrichter-Code"
    NotAJudgeCode,
    // "nicht gespeichert": the journal did not take the line, nothing counts.
    NotSaved,
};

// The words a result begins with, as the window and the command line show them.
std::u16string_view outcomeText(CheckInOutcome outcome);

struct CheckInResult {
    CheckInOutcome outcome = CheckInOutcome::NotAJudgeCode;
    // The judge as the table holds him; for NotInList as the code has him.
    JudgeFields judge;
    // The table row, 0 when none.
    int row = 0;
    // When recorded (journal form); for AlreadyCheckedIn the first check-in's time.
    std::string time;
    LayoutMismatch layout = LayoutMismatch::None;
    // The code's version when it is not 3.
    int version = 0;
    // What arrived, for NotAJudgeCode and the journal.
    std::u16string arrived;
    // For NotSaved: why (the file error's German text).
    std::u16string failure;
    // For NotInList: the code, so that "in die Liste aufnehmen" can add it.
    std::optional<ScannedCode> code;
};

// One check-in station: the judge list it matches against, its journal and the current
// session. The window and `jurix-qr-cli anmelden` share it; the table belongs to the caller,
// who calls tableChanged() after changing it.
class CheckInDesk {
public:
    using Clock = std::function<std::string()>;

    CheckInDesk(const JudgeTable& table, std::string journalPath, Clock clock = journalTimeNow);
    CheckInDesk(const JudgeTable& table, JournalWriter journal, Clock clock = journalTimeNow);
    ~CheckInDesk();
    CheckInDesk(const CheckInDesk&) = delete;
    CheckInDesk& operator=(const CheckInDesk&) = delete;

    // Claims the journal for this station until the desk is gone, then reads it so that a
    // restarted station knows who is already in (entries()). Returns what else the reading
    // found, for journalWarning: its entries have moved to the desk. FileError when the journal
    // cannot be read; JournalRefused when another station has it, or it is not this station's
    // (journal.h), and then nothing is ever written to it.
    JournalContents openJournal();

    void setSession(const MeetSession& session) { m_session = session; }
    const MeetSession& session() const { return m_session; }
    // The sessions the journal has seen, by number, with the date and name each has now.
    std::vector<MeetSession> journalSessions() const;
    // The numbers of the sessions the journal holds lines of: their number, date and name are
    // what those check-ins were recorded under.
    std::set<int> sessionsWithCheckIns() const;
    // Records that a session with check-ins now has another date or name: the check-ins before
    // keep the session as it was. The current session follows when it is that one. Nothing when
    // the journal holds the line, else why not (the file error's German text).
    std::optional<std::u16string> changeSession(const MeetSession& before,
                                                const MeetSession& after);

    // A line from the scanner (without its Enter).
    CheckInResult scan(std::u16string_view line);
    // A judge picked from the list by name.
    CheckInResult checkInRow(int row);
    // A judge the table lacked, whose row the caller has just added from the code: recorded as
    // "Aufgenommen".
    CheckInResult admit(int row, const ScannedCode& code);
    // Takes the station's last check-in in the current session back: the judge taken back,
    // with CheckedIn when the journal holds the taking back, NotSaved when it did not take it;
    // nullopt when the session has no check-in left.
    std::optional<CheckInResult> takeBackLast();

    // Who is present in the current session, by time.
    std::vector<Presence> presentNow() const;
    // Every entry the station knows, ordered by time.
    const std::vector<JournalEntry>& entries() const { return m_entries; }

    void tableChanged();
    const JudgeTable& table() const { return m_table; }

private:
    // How often a judge stands checked in in a session (several stations' journals may each
    // hold him), and since when.
    struct Standing {
        int count = 0;
        std::string firstTime;
    };

    CheckInResult record(CheckInResult result, CheckInWay way);
    // Writes the entry to the journal and, once it is on the disk, counts it; else marks the
    // result NotSaved.
    bool append(const JournalEntry& entry, CheckInResult& result);
    // Holds the journal before anything is written to it; raises FileError or JournalRefused.
    void claimJournal();
    void count(const JournalEntry& entry);
    std::optional<std::string> checkedInAt(const JudgeFields& judge) const;

    const JudgeTable& m_table;
    JudgeIndex m_index;
    JournalWriter m_journal;
    Clock m_clock;
    // Held from the first reading or writing of the journal on; none where the file system
    // keeps no claims.
    std::unique_ptr<FileLock> m_claim;
    bool m_claimable = true;
    // A journal that is not this station's is never written to.
    std::optional<std::string> m_refused;
    MeetSession m_session;
    std::vector<JournalEntry> m_entries;
    std::vector<SessionChange> m_sessionChanges;
    std::map<int, std::unordered_map<std::u16string, Standing>> m_standing;
};

} // namespace jurix
