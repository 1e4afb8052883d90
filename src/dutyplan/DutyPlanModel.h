#pragma once

#include "dutyplan/Candidates.h"
#include "dutyplan/PositionTemplate.h"
#include "dutyplan/SessionPlan.h"
#include "dutyplan/Swimmers.h"

#include "checkin/Journal.h"
#include "judgefiles/MeetEntries.h"
#include "platform/TextFile.h"
#include "shared/ChangeNotice.h"
#include "table/JudgeTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace jurix {

// The duty plan of a meet as a window shows and edits it: the template and the lanes, every
// session's plan kept beside the judge list, the current session with its candidates, and the
// operations a person takes (assign, clear, fix, propose). Every change is on the disk before
// it shows: an operation whose file cannot be written raises FileError and changes nothing.
// Whoever shows the plan listens for the change notice.
class DutyPlanModel {
public:
    // The plan and its template lie beside the list `listPath` (a file name as the file system
    // has it).
    DutyPlanModel(TextFiles& files, std::string listPath);
    // The swimmers point into the model's own entries.
    DutyPlanModel(const DutyPlanModel&) = delete;
    DutyPlanModel& operator=(const DutyPlanModel&) = delete;

    // Reads the template (the default when there is none) and the kept plan against the list's
    // judges. A template or plan that cannot be read raises DutyPlanRefused or FileError and
    // leaves the model as it was, but refusing every change until a later open succeeds, so
    // that the file a person may still mend is not overwritten; what was read with warnings
    // is in warnings().
    void open(const JudgeTable& list);

    // The list changed: its judges are found again, the plans keep their judges.
    void setList(const JudgeTable& list);
    // Every check-in the stations know, ordered by time (one station's journal, or mergeJournals).
    void setCheckIns(std::span<const JournalEntry> entries);
    // The check-ins of the journal beside the list, for a window opened on its own; a journal
    // with torn lines is read without them and warnings() says so. Raises FileError.
    void readJournalBesideList();
    // The meet's entries, whose swimmers are not proposed in their sessions; none to forget them.
    void setMeetEntries(std::optional<MeetEntries> entries);
    // The session shown. Its number is what counts; its date and name head the printout.
    void setSession(const MeetSession& session);

    // Changes for every session: each relays the kept plans onto the new positions; judges
    // whose position goes are named in warnings().
    void setLanes(int lanes);
    // A template a person edited; it is kept beside the list.
    void setTemplate(PositionTemplate positions);

    // Puts the judge at the position of the current session by hand; a judge who held another
    // position in it leaves that one. Gives back the warning when the entries show him swimming
    // in the session (empty otherwise); raises DutyPlanRefused when he lacks the qualification.
    std::u16string assign(std::size_t position, const JudgeFields& judge);
    void clear(std::size_t position);
    // A fixed position stands through the next proposal ("Hand"); an unfixed one is the
    // proposal's to change ("Vorschlag"). An open position has nothing to fix.
    void setFixed(std::size_t position, bool fixed);
    // Fills every position of the current session not held by hand with the best proposal;
    // warnings() names the swimmers left out.
    void propose();

    const std::string& listPath() const { return m_listPath; }
    int lanes() const { return m_lanes; }
    const PositionTemplate& positionTemplate() const { return m_template; }
    const MeetSession& session() const { return m_session; }
    // The current session's plan.
    const SessionPlan& plan() const { return m_current; }
    // Every session planned and kept, by number.
    const std::vector<SessionPlan>& plans() const { return m_plans; }
    const std::optional<MeetEntries>& meetEntries() const { return m_entries; }
    // The sessions the check-ins, the entries and the kept plans name, by number, each with the
    // most that is known of it.
    std::vector<MeetSession> knownSessions() const;
    // The session of that number with the most that is known of it; its number alone otherwise.
    MeetSession knownSession(int number) const;

    // The session of the latest check-in given, none without one: where a plan opened on its
    // own begins during a meet.
    std::optional<int> lastCheckInSession() const { return m_lastCheckInSession; }

    // Whether the judge stands checked in for the current session.
    bool isCheckedIn(const JudgeFields& judge) const;
    // Whether the entries show him swimming in the current session.
    bool swims(const JudgeFields& judge) const;
    // The current session's candidates who hold the position's qualification, in the list's
    // order; with a search of 2 characters or more only those whose names hold it, in either
    // order, without letter case and accents, as the check-in searches.
    std::vector<Candidate> candidatesFor(std::size_t position, std::u16string_view search) const;

    // For the check-in window: "offen: 2 Zeitnehmer, 1 Wenderichter" of a session (every
    // position while it has no plan yet), and the position the plan holds for a judge.
    std::u16string openPositionsText(int session) const;
    std::optional<std::u16string> positionOf(const JudgeFields& judge, int session) const;

    // What the last open, proposal or change of lanes or template had to say.
    const std::vector<std::u16string>& warnings() const { return m_warnings; }

    // The change notice: called after every change of what the model shows.
    using Listener = ChangeNotice<>::Listener;
    int subscribe(Listener listener);
    void unsubscribe(int id);

private:
    std::vector<PlanPosition> positions() const;
    // Every kept plan laid onto other positions; each judge who loses his is named.
    std::vector<SessionPlan> relaid(const std::vector<PlanPosition>& positions,
                                    std::vector<std::u16string>& warnings) const;
    SessionPlan planFor(int session) const;
    // Raises DutyPlanRefused while the kept files could not be read.
    void refuseWhenUnreadable() const;
    // Writes the plans, then takes them; raises FileError and keeps the old ones otherwise. The
    // caller gives the change notice.
    void keep(std::vector<SessionPlan> plans);
    // The current session's plan changed as `change` says, then kept.
    template <typename Change> void changeCurrent(Change change);
    void refreshCurrent();
    void refreshCandidates();
    void notify();

    TextFiles& m_files;
    std::string m_listPath;
    PositionTemplate m_template;
    int m_lanes = DefaultLanes;
    std::vector<JudgeFields> m_list;
    std::vector<Presence> m_present;
    std::optional<int> m_lastCheckInSession;
    std::optional<MeetEntries> m_entries;
    SessionSwimmers m_swimmers;
    MeetSession m_session{1, {}, {}, {}};
    std::vector<SessionPlan> m_plans;
    SessionPlan m_current;
    std::vector<Candidate> m_candidates;
    std::unordered_set<std::u16string> m_presentKeys;
    std::vector<std::u16string> m_warnings;
    bool m_unreadable = false;
    ChangeNotice<> m_notice;
};

} // namespace jurix
