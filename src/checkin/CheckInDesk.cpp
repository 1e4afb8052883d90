/*
 * Runs one check-in station over its own journal file. openJournal claims the file and reads it
 * back, rebuilding the per-session counts in m_standing from m_entries. scan, checkInRow and admit
 * find the judge and pass through record, which refuses a second check-in in the current session.
 * append writes each line to the disk first and only then adds it to m_entries and the counts;
 * takeBackLast writes a TakenBack line through the same path. A refusal stored in m_refused holds
 * for the desk's lifetime, so every later write throws before the file is touched.
 */
#include "CheckInDesk.h"

#include "platform/FileLock.h"
#include "shared/FileError.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <map>

namespace jurix {
namespace {

constexpr std::u16string_view TextCheckedIn = u"angemeldet";
constexpr std::u16string_view TextAlreadyCheckedIn = u"schon angemeldet";
constexpr std::u16string_view TextNotInList = u"nicht in der Liste";
constexpr std::u16string_view TextNotAJudgeCode = u"kein Kampfrichter-Code";
constexpr std::u16string_view TextNotSaved = u"nicht gespeichert";

// claimJournal fills %1 with the journal's path.
constexpr std::u16string_view Held =
    u"Das Anwesenheitsjournal %1 ist schon an einer anderen Anmeldestation geöffnet. Jeder "
    u"Eingang führt sein eigenes Journal (etwa neben einer eigenen Kopie der Liste); die Berichte "
    u"führen die Journale der Eingänge zusammen (jurix-qr-cli anwesenheit, einsaetze und "
    u"gestellung).";
constexpr std::u16string_view BeforeStart = u"vorher: ";
constexpr std::u16string_view BeforeDash = u" – ";

// Every way but TakenBack counts as a check-in, Hand and Admitted included.
bool isCheckIn(const JournalEntry& entry) {
    return entry.way != CheckInWay::TakenBack;
}

// Why writing to the journal failed, in the user's words; nothing when the line is on the disk.
template <typename Write> std::optional<std::u16string> failureOf(const Write& write) {
    // Only FileError and JournalRefused become a message; any other exception leaves through the
    // caller.
    try {
        write();
    } catch (const FileError& error) {
        return decodeUtf8(messageForUser(error));
    } catch (const JournalRefused& refused) {
        return decodeUtf8(refused.what());
    }
    return std::nullopt;
}

} // namespace

std::u16string_view outcomeText(CheckInOutcome outcome) {
    switch (outcome) {
    case CheckInOutcome::CheckedIn:
        return TextCheckedIn;
    case CheckInOutcome::AlreadyCheckedIn:
        return TextAlreadyCheckedIn;
    case CheckInOutcome::NotInList:
        return TextNotInList;
    case CheckInOutcome::NotAJudgeCode:
        return TextNotAJudgeCode;
    case CheckInOutcome::NotSaved:
        return TextNotSaved;
    }
    // Reached only for a value outside the enumerators.
    return TextNotAJudgeCode;
}

CheckInDesk::CheckInDesk(const JudgeTable& table, std::string journalPath, Clock clock)
    : CheckInDesk(table, JournalWriter(std::move(journalPath)), std::move(clock)) {}

CheckInDesk::CheckInDesk(const JudgeTable& table, JournalWriter journal, Clock clock)
    : m_table(table), m_index(table), m_journal(std::move(journal)), m_clock(std::move(clock)) {}

CheckInDesk::~CheckInDesk() = default;

JournalContents CheckInDesk::openJournal() {
    try {
        claimJournal();
    } catch (const FileError&) {
        // A journal that cannot be written (a read-only folder) is still read: the station knows
        // who is in, and each check-in says "nicht gespeichert".
    }
    JournalContents contents;
    try {
        // The claim comes before the read, so a station that reads the journal also holds it. A
        // refusal found while reading is remembered and the claim let go, so each later
        // claimJournal throws at once and nothing is written.
        contents = readJournal(m_journal.path());
    } catch (const JournalRefused& refused) {
        m_refused = refused.what();
        m_claim.reset();
        throw;
    }
    m_entries = std::move(contents.entries);
    // A moved-from vector is only valid, not surely empty; clearing it leaves the returned
    // contents with just the other findings.
    contents.entries.clear();
    m_sessionChanges = std::move(contents.sessionChanges);
    contents.sessionChanges.clear();
    // Rebuilt from nothing, so opening the journal a second time does not count its entries twice.
    m_standing.clear();
    for (const JournalEntry& entry : m_entries) {
        count(entry);
    }
    return contents;
}

void CheckInDesk::claimJournal() {
    // Checked first, so a journal refused once is never locked again.
    if (m_refused) {
        throw JournalRefused(*m_refused);
    }
    // Already held, or the file system keeps no locks: nothing to claim.
    if (m_claim || !m_claimable) {
        return;
    }
    const std::string& path = m_journal.path();
    try {
        // A refusal here is remembered like one found while reading.
        refuseUnlessRegularFile(path);
    } catch (const JournalRefused& refused) {
        m_refused = refused.what();
        throw;
    }
    auto claim = std::make_unique<FileLock>(path);
    switch (claim->state()) {
    case FileLock::State::Held:
        m_claim = std::move(claim);
        break;
    case FileLock::State::Unsupported:
        // A share that keeps no claims: the station works as it did before claims.
        m_claimable = false;
        break;
    case FileLock::State::HeldElsewhere:
        // Two stations on one file would each confirm the same judge: the second one waits
        // until the first has let go of it.
        throw JournalRefused(toUtf8(filledIn(Held, {decodeUtf8(path)})));
    }
}

std::vector<MeetSession> CheckInDesk::journalSessions() const {
    std::map<int, MeetSession> sessions;
    for (const JournalEntry& entry : m_entries) {
        // try_emplace keeps the session as the first line of each number has it.
        sessions.try_emplace(entry.session.number, entry.session);
    }
    // A change names the session as the check-ins after it have it.
    for (const SessionChange& change : m_sessionChanges) {
        // Changes are applied in journal order, so the latest change of a number wins.
        sessions.insert_or_assign(change.session.number, change.session);
    }
    std::vector<MeetSession> list;
    for (const auto& [number, session] : sessions) {
        list.push_back(session);
    }
    return list;
}

std::set<int> CheckInDesk::sessionsWithCheckIns() const {
    std::set<int> numbers;
    for (const JournalEntry& entry : m_entries) {
        numbers.insert(entry.session.number);
    }
    return numbers;
}

std::optional<std::u16string> CheckInDesk::changeSession(const MeetSession& before,
                                                         const MeetSession& after) {
    SessionChange change;
    change.time = m_clock();
    // Keeps the number from before; date and name come from after.
    change.session = MeetSession{before.number, after.date, {}, after.name};
    change.before = std::u16string(BeforeStart);
    change.before += before.date;
    // The dash only joins a date and a name that are both there: date D and name N give "vorher: D
    // – N", and date D alone gives "vorher: D".
    if (!before.date.empty() && !before.name.empty()) {
        change.before += BeforeDash;
    }
    change.before += before.name;
    std::optional<std::u16string> failure = failureOf([&] {
        claimJournal();
        m_journal.append(change);
    });
    // On failure nothing is kept in memory and the current session stays as it was.
    if (failure) {
        return failure;
    }
    m_sessionChanges.push_back(change);
    // Compared by number only: the current session follows only when it is the one renamed.
    if (m_session.number == before.number) {
        m_session = after;
    }
    return std::nullopt;
}

CheckInResult CheckInDesk::scan(std::u16string_view line) {
    ScannedCode code = readScannedLine(line);
    CheckInResult result;
    result.layout = code.layout;
    result.arrived = code.arrived;
    if (!code.isJudgeCode) {
        // Nothing is written; the result carries the clock time and what arrived.
        result.outcome = CheckInOutcome::NotAJudgeCode;
        result.time = m_clock();
        return result;
    }
    // Left at 0 when the code has the current version.
    if (code.version != labelcode::CurrentVersion) {
        result.version = code.version;
    }
    result.row = m_index.find(code);
    // Row 0 means the index found no row for the code.
    if (result.row == 0) {
        result.judge = code.judge;
        // A judge recorded from his code alone before is known, list or not.
        if (std::optional<std::string> at = checkedInAt(result.judge)) {
            result.outcome = CheckInOutcome::AlreadyCheckedIn;
            result.time = *at;
            return result;
        }
        result.outcome = CheckInOutcome::NotInList;
        result.time = m_clock();
        // Kept so that admit can later record this judge from the code.
        result.code = std::move(code);
        return result;
    }
    result.judge = judgeFieldsOf(m_table.row(result.row));
    return record(std::move(result), CheckInWay::Scan);
}

CheckInResult CheckInDesk::checkInRow(int row) {
    CheckInResult result;
    result.row = row;
    result.judge = judgeFieldsOf(m_table.row(row));
    return record(std::move(result), CheckInWay::Hand);
}

CheckInResult CheckInDesk::admit(int row, const ScannedCode& code) {
    CheckInResult result;
    result.row = row;
    // Row 0 stands for no table row: the judge is taken from the code.
    result.judge = row > 0 ? judgeFieldsOf(m_table.row(row)) : code.judge;
    result.layout = code.layout;
    result.arrived = code.arrived;
    return record(std::move(result), CheckInWay::Admitted);
}

std::optional<CheckInResult> CheckInDesk::takeBackLast() {
    // Walking back, each taking back cancels the latest check-in of its judge before it; the
    // first check-in left standing is the last one that counts.
    std::map<std::u16string, int> takenBack;
    // Example in the current session: A checked in, B checked in, B taken back. Walking back, B's
    // taking back counts 1, B's check-in uses it up, and A's check-in is the one taken back.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->session.number != m_session.number) {
            continue;
        }
        const std::u16string key = judgeKey(it->judge);
        if (!isCheckIn(*it)) {
            ++takenBack[key];
        } else if (takenBack[key] > 0) {
            --takenBack[key];
        } else {
            CheckInResult result;
            result.judge = it->judge;
            JournalEntry entry = *it;
            entry.way = CheckInWay::TakenBack;
            // The taking back records no arrived text; it carries the current session and the
            // present time, not those of the check-in it cancels.
            entry.arrived.clear();
            entry.session = m_session;
            entry.time = m_clock();
            result.time = entry.time;
            // append has already marked the result NotSaved and given the reason.
            if (!append(entry, result)) {
                return result;
            }
            result.outcome = CheckInOutcome::CheckedIn;
            return result;
        }
    }
    return std::nullopt;
}

std::vector<Presence> CheckInDesk::presentNow() const {
    // Worked out again from all entries, not from m_standing, so that each presence keeps its
    // first standing check-in and the list stays ordered by time.
    std::vector<Presence> present = presentJudges(m_entries);
    std::erase_if(present, [this](const Presence& presence) {
        return presence.session.number != m_session.number;
    });
    return present;
}

void CheckInDesk::tableChanged() {
    // The index is built from the table's contents, so after a change to the table it is rebuilt
    // or it would still match the old rows.
    m_index = JudgeIndex(m_table);
}

CheckInResult CheckInDesk::record(CheckInResult result, CheckInWay way) {
    // Looked up only in the current session: the same judge may check in again in another.
    if (std::optional<std::string> at = checkedInAt(result.judge)) {
        result.outcome = CheckInOutcome::AlreadyCheckedIn;
        result.time = *at;
        return result;
    }
    JournalEntry entry;
    entry.time = m_clock();
    entry.session = m_session;
    entry.judge = result.judge;
    entry.way = way;
    entry.arrived = result.arrived;
    result.time = entry.time;
    if (append(entry, result)) {
        result.outcome = CheckInOutcome::CheckedIn;
    }
    return result;
}

bool CheckInDesk::append(const JournalEntry& entry, CheckInResult& result) {
    // Only what is on the disk counts: a check-in the journal lacks would be gone after a crash,
    // so the station must not show it as done.
    std::optional<std::u16string> failure = failureOf([&] {
        // Inside failureOf so that a refused or locked journal also ends as NotSaved with its
        // reason.
        claimJournal();
        m_journal.append(entry);
    });
    if (failure) {
        result.outcome = CheckInOutcome::NotSaved;
        result.failure = std::move(*failure);
        return false;
    }
    // Added to memory only once the write has succeeded.
    m_entries.push_back(entry);
    count(entry);
    return true;
}

void CheckInDesk::count(const JournalEntry& entry) {
    auto& session = m_standing[entry.session.number];
    const std::u16string key = judgeKey(entry.judge);
    if (isCheckIn(entry)) {
        Standing& standing = session[key];
        // Example: two check-ins, then one taking back: the count goes 2, then 1, and firstTime
        // stays the first check-in's time. Only a check-in that finds the count at 0 sets
        // firstTime.
        if (standing.count++ == 0) {
            standing.firstTime = entry.time;
        }
    } else if (auto found = session.find(key);
               found != session.end() && --found->second.count <= 0) {
        session.erase(found);
    }
}

std::optional<std::string> CheckInDesk::checkedInAt(const JudgeFields& judge) const {
    const auto session = m_standing.find(m_session.number);
    // A session without a standing check-in has no entry in m_standing.
    if (session == m_standing.end()) {
        return std::nullopt;
    }
    const auto found = session->second.find(judgeKey(judge));
    if (found == session->second.end()) {
        return std::nullopt;
    }
    return found->second.firstTime;
}

} // namespace jurix
