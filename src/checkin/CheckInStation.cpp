/*
 * Ties the check-in desk to the sessions kept beside the judge list and to the station's window.
 * open() reads the journal and restores the sessions and the chosen one. choose() and
 * addSessions() pass through merge(), write the result with keep() and move the desk to the chosen
 * session's current form. Entries go through enter() or scan() to the desk, and a scan answered
 * NotInList is held until admit() or the next entry. Name search uses the keys from
 * rememberNames(), and every change is announced to the listeners.
 */
#include "CheckInStation.h"

#include "JudgeFields.h"

#include "shared/FileError.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"
#include "table/JudgeIdentity.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace jurix {
namespace {

// The date and the hour a session proposed now begins with, from the journal's form of the
// present moment ("2026-12-17T09:15:02+01:00"): "17.12.2026" and "09:00".
MeetSession proposedNow(int number, const std::string& now) {
    // Date and start time stay empty when the moment lacks that form, e.g. a string shorter than
    // 13 characters or without '-' at positions 4 and 7 and 'T' at 10.
    MeetSession session{number, {}, {}, {}};
    if (now.size() < 13 || now[4] != '-' || now[7] != '-' || now[10] != 'T') {
        return session;
    }
    const auto part = [&now](std::size_t at, std::size_t length) {
        return decodeUtf8(now.substr(at, length));
    };
    session.date = part(8, 2) + u'.' + part(5, 2) + u'.' + part(0, 4);
    session.startTime = part(11, 2) + u":00";
    return session;
}

std::u16string messageOf(const std::exception& error) {
    return decodeUtf8(messageForUser(error));
}

} // namespace

// m_clock is copied from clock before clock is moved into the desk, and m_listPath is set before
// the desk's journal path is made from it; both rely on the members being declared in this order.
CheckInStation::CheckInStation(const JudgeTable& table, TextFiles& files, std::string listPath,
                               CheckInDesk::Clock clock)
    : m_table(table), m_files(files), m_listPath(std::move(listPath)), m_clock(clock),
      m_desk(table, journalPathFor(m_listPath), std::move(clock)) {
    rememberNames();
}

std::u16string CheckInStation::open() {
    const JournalContents read = m_desk.openJournal();
    const StationSessions restored = restoreSessions(m_files, m_listPath, m_desk);
    std::u16string warning = journalWarning(read, journalPathFor(m_listPath));
    if (!restored.warning.empty()) {
        // The journal's warning comes first, and the restored sessions' warning follows on its own
        // line, or stands alone when the journal had nothing to say.
        warning += warning.empty() ? restored.warning : u"\n" + restored.warning;
    }
    m_sessions = restored.sessions;
    // Recording what was just read as kept means the next keep() writes only once something
    // differs.
    m_kept = {m_sessions, restored.chosen ? std::optional(restored.chosen->number) : std::nullopt};
    if (restored.chosen) {
        m_chosen = true;
        m_desk.setSession(*restored.chosen);
    }
    notify(StationChange::Sessions);
    return warning;
}

std::optional<MeetSession> CheckInStation::chosen() const {
    return m_chosen ? std::optional(m_desk.session()) : std::nullopt;
}

std::optional<int> CheckInStation::chosenNumber() const {
    return m_chosen ? std::optional(m_desk.session().number) : std::nullopt;
}

MeetSession CheckInStation::nextSession() const {
    // Starts at 1 with no sessions; with sessions 1 and 3 known the proposal gets 4, one above the
    // highest, whatever gaps lie below.
    int number = 1;
    for (const MeetSession& session : m_sessions) {
        number = std::max(number, session.number + 1);
    }
    return proposedNow(number, m_clock());
}

std::vector<std::u16string> CheckInStation::choose(const MeetSession& session,
                                                   const Confirm& confirm) {
    std::vector<std::u16string> failures;
    // The session counts as chosen before merge() so that merge() moves the desk to the list's
    // form of this number; a pending admission belongs to the entry before and is dropped.
    m_chosen = true;
    m_desk.setSession(session);
    m_toAdmit.reset();
    // Taken as the list has it: a session with check-ins keeps its name unless the user says.
    merge({session}, confirm, failures);
    keep(failures);
    notify(StationChange::Sessions);
    return failures;
}

SessionMerge CheckInStation::addSessions(const std::vector<MeetSession>& incoming,
                                         const Confirm& confirm,
                                         std::vector<std::u16string>& failures) {
    SessionMerge merged = merge(incoming, confirm, failures);
    keep(failures);
    notify(StationChange::Sessions);
    return merged;
}

SessionMerge CheckInStation::merge(const std::vector<MeetSession>& incoming, const Confirm& confirm,
                                   std::vector<std::u16string>& failures) {
    SessionMerge merged = mergeSessions(m_sessions, m_desk.sessionsWithCheckIns(), incoming);
    // confirm is asked only when some sessions with check-ins would differ; m_sessions is taken
    // from the merge whether or not it says yes.
    if (!merged.differing.empty() && confirm(sessionQuestion(merged.differing))) {
        if (std::u16string failure = takeOverSessions(m_desk, merged); !failure.empty()) {
            failures.push_back(std::move(failure));
        }
    }
    m_sessions = merged.sessions;
    // The next check-in is recorded under the session as the list now names it.
    if (m_chosen) {
        for (const MeetSession& session : m_sessions) {
            if (session.number == m_desk.session().number) {
                m_desk.setSession(session);
            }
        }
    }
    return merged;
}

void CheckInStation::keep(std::vector<std::u16string>& failures) {
    const Kept now{m_sessions, chosenNumber()};
    // Nothing is written when sessions and choice are unchanged; after a failed write m_kept still
    // holds the old state, so the next call compares unequal and writes again.
    if (now == m_kept) {
        return;
    }
    try {
        keepSessions(m_files, m_listPath, now.sessions, now.chosen);
        m_kept = now;
    } catch (const std::exception& error) {
        // Tried again with the next change; the station works on meanwhile.
        failures.push_back(messageOf(error));
    }
}

EntryAnswer CheckInStation::enter(std::u16string_view line, int pickedRow) {
    // An empty line with no picked row gives Nothing even while no session is chosen; a picked row
    // wins over any typed line.
    if (line.empty() && pickedRow == 0) {
        return {};
    }
    if (!m_chosen) {
        return {EntryKind::NoSession, {}};
    }
    return checkIn(pickedRow != 0 ? m_desk.checkInRow(pickedRow) : m_desk.scan(line));
}

EntryAnswer CheckInStation::scan(std::u16string_view line) {
    return enter(line, 0);
}

EntryAnswer CheckInStation::checkIn(CheckInResult result) {
    // Only a NotInList answer leaves a code to admit; any other answer drops the one held before,
    // so canAdmit() speaks of the latest entry only.
    m_toAdmit = result.outcome == CheckInOutcome::NotInList ? result.code : std::nullopt;
    notify(StationChange::CheckIns);
    return {EntryKind::Result, std::move(result)};
}

std::optional<CheckInResult> CheckInStation::admit(const AddRow& addRow) {
    if (!m_toAdmit) {
        return std::nullopt;
    }
    // The held code is cleared before addRow runs, so when the table refuses the row nothing is
    // left to admit and the judge must be scanned again.
    const ScannedCode code = *std::exchange(m_toAdmit, std::nullopt);
    const int row = addRow(rowOf(code.judge, m_table.lastRow() + 1));
    if (row <= 0) {
        return std::nullopt;
    }
    // The desk and the name keys learn of the new row before the desk checks the judge in on it.
    m_desk.tableChanged();
    rememberNames();
    CheckInResult result = m_desk.admit(row, code);
    notify(StationChange::CheckIns);
    return result;
}

std::optional<CheckInResult> CheckInStation::takeBackLast() {
    m_toAdmit.reset();
    std::optional<CheckInResult> result = m_desk.takeBackLast();
    notify(StationChange::CheckIns);
    return result;
}

void CheckInStation::rememberNames() {
    // At least one slot, so that index 0 always exists; it stays empty and is never searched,
    // since both loops start at row 1.
    m_names.assign(static_cast<std::size_t>(std::max(m_table.rowCount(), 1)), std::u16string());
    for (int row = 1; row < m_table.rowCount(); ++row) {
        const TableRow& cells = m_table.row(row);
        // Either order, as people say names.
        m_names[static_cast<std::size_t>(row)] =
            nameKey(cells[col::Familienname] + u' ' + cells[col::Vorname] + u'|' +
                    cells[col::Vorname] + u' ' + cells[col::Familienname]);
    }
}

std::vector<int> CheckInStation::findNames(std::u16string_view typed) const {
    const std::u16string_view name = trim(typed);
    std::vector<int> rows;
    // Lengths are counted after trimming, in UTF-16 units; a ';' marks the line as a scanned code
    // and not a name.
    if (name.size() < ShortestName || name.size() > LongestName ||
        name.find(u';') != std::u16string_view::npos) {
        return rows;
    }
    const std::u16string wanted = nameKey(name);
    // A typed name matches anywhere inside a row's folded key, so a part of either name order
    // finds the row; rows are taken in table order and the search stops at MostNameHits.
    for (int row = 1; row < m_table.rowCount() && rows.size() < MostNameHits; ++row) {
        if (m_names[static_cast<std::size_t>(row)].find(wanted) != std::u16string::npos) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<Presence> CheckInStation::present() const {
    return m_chosen ? m_desk.presentNow() : std::vector<Presence>();
}

std::vector<ClubCount> CheckInStation::clubCounts() const {
    std::vector<std::u16string> keys;
    std::unordered_map<std::u16string, ClubCount> clubs;
    // keys holds each club's key in the order of its first presence, which stable_sort keeps for
    // clubs clubLess does not tell apart.
    for (const Presence& presence : present()) {
        std::u16string key = clubKey(presence.judge);
        // The first check-in of a club names it, as it stands in that judge's code.
        const auto [at, added] = clubs.try_emplace(key, ClubCount{presence.judge.verein, 0});
        ++at->second.count;
        if (added) {
            keys.push_back(std::move(key));
        }
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [&clubs](const std::u16string& a, const std::u16string& b) {
                         return clubLess(clubs.at(a).club, a, clubs.at(b).club, b);
                     });
    std::vector<ClubCount> counts;
    for (const std::u16string& key : keys) {
        counts.push_back(clubs.at(key));
    }
    return counts;
}

std::optional<int> CheckInStation::reportSession(bool allSessions) const {
    // None means every session, and none also comes back when no session has been chosen yet.
    return allSessions ? std::nullopt : chosenNumber();
}

int CheckInStation::subscribe(Listener listener) {
    return m_notice.subscribe(std::move(listener));
}

void CheckInStation::unsubscribe(int id) {
    m_notice.unsubscribe(id);
}

void CheckInStation::notify(StationChange change) {
    m_notice.notify(change);
}

} // namespace jurix
