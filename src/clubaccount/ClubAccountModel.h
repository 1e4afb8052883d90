#pragma once

#include "clubaccount/ClubAccount.h"

#include "checkin/Attendance.h"
#include "checkin/Journal.h"
#include "judgefiles/MeetEntries.h"
#include "platform/TextFile.h"
#include "report/ReportTable.h"
#include "shared/ChangeNotice.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace jurix {

// The account of judges owed as the window "Kampfrichtergestellung" shows and edits it: the
// settings and the meet's counted entries kept beside the judge list, the session and check-ins
// of the check-in window, and the operations a person takes. A window draws it after each
// change notice and hands it the user's choices; it decides nothing itself.
class ClubAccountModel {
public:
    // What the user is to be told after an operation, in German: why a change was refused, or
    // why what was changed could not be kept. Empty when all went well.
    using Problems = std::vector<std::u16string>;

    // The settings and entries lie beside the list `listPath` (a file name as the file system
    // has it).
    ClubAccountModel(TextFiles& files, std::string listPath);

    // Reads the settings and the counted entries kept beside the list, as the account was left.
    // A kept file that is broken gives the defaults (or no entries) and a warning.
    Problems load();

    // What the check-in window shows: its session (none until one is chosen) and every check-in
    // its station knows, ordered by time.
    void setCheckIns(std::optional<MeetSession> session, std::span<const JournalEntry> entries);

    // Counts the entries of the meet's files (one Lenex file, or the clubs' DSV lists with the
    // definitions) and keeps them beside the list. Files that cannot be read leave the entries
    // counted before.
    Problems openEntries(const std::vector<std::string>& paths);

    // Each change of the settings is refused with the rule's own sentence when the rule would
    // be wrong, and kept beside the list otherwise.
    // The rule's table as the user left it, its steps in any order.
    Problems setSteps(std::vector<OwedStep> steps);
    Problems addStep();
    // Takes away the selected step, or the last without a selection.
    Problems removeStep(std::optional<std::size_t> selected);
    // "Gastvereine aus dem Ausland stellen keine Kampfrichter", ticked or not.
    Problems setForeignClubsExempt(bool exempt);
    // The fine per missing judge in euros; none at 0.
    Problems setFine(double euros);

    const AccountSettings& settings() const { return m_settings; }
    const std::optional<MeetEntries>& entries() const { return m_entries; }
    // Why a kept file could not be read, then what the entries could not count.
    std::vector<std::u16string> warnings() const;

    // The check-in window's session with what the entries know of it; none until one is chosen.
    std::optional<MeetSession> session() const;
    // Each club with starts in that session, by name; none without a session or entries.
    std::vector<ClubAccountLine> lines() const;

    // The report of the session, or of every session when asked or when none is chosen; none
    // before entries were read.
    std::optional<Report> report(bool allSessions) const;
    // The session such a report covers; none for the whole meet.
    std::optional<int> reportedSession(bool allSessions) const;

    // The change notice: called after every change of what the model shows, also after a
    // refused change, so that a window shows the settings in force again.
    using Listener = ChangeNotice<>::Listener;
    int subscribe(Listener listener);
    void unsubscribe(int id);

private:
    Problems change(const AccountSettings& changed);
    void notify();

    TextFiles& m_files;
    std::string m_listPath;
    AccountSettings m_settings;
    std::optional<MeetEntries> m_entries;
    // Why the kept settings or entries could not be read.
    std::vector<std::u16string> m_loadWarnings;
    std::optional<MeetSession> m_session;
    std::vector<Presence> m_present;
    ChangeNotice<> m_notice;
};

} // namespace jurix
