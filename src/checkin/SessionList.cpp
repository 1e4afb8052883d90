/*
 * Keeps a check-in station's sessions in a CSV file beside the judge list, and joins sessions from
 * elsewhere into them. restoreSessions reads the kept file through sessionsOf, adds the journal's
 * sessions the file lacks and picks a chosen one. keepSessions writes the whole list back with the
 * chosen number marked. mergeSessions sets incoming sessions against known ones and sets aside
 * those with check-ins whose date or name would change; sessionQuestion asks about these, and
 * takeOverSessions records them through the desk.
 */
#include "SessionList.h"

#include "CheckInDesk.h"

#include "report/StoredRows.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <map>

namespace jurix {

namespace {

constexpr std::string_view SessionsSuffix = ".abschnitte.csv";

// The first line names the columns, so that no other file is taken for this one and a
// spreadsheet shows what each holds.
const StoredRow SessionsHeader = {u"Nummer", u"Datum", u"Beginn", u"Name", u"Gewählt"};
// The only non-empty value the Gewählt column may hold; any other value makes sessionsOf reject
// the whole file.
constexpr std::u16string_view Chosen = u"ja";
constexpr int MaxSessionNumber = 9999;

constexpr std::u16string_view Warning =
    u"Die Abschnitte in \"%1\" konnten nicht gelesen werden; es gelten die Abschnitte des "
    u"Anwesenheitsjournals.";

// %1: a line pair of QuestionSession for each session.
constexpr std::u16string_view Question =
    u"Zu diesen Abschnitten gibt es schon Anmeldungen, und die neuen Angaben weichen ab:\n%1\n\n"
    u"Sollen diese Abschnitte die neuen Angaben übernehmen? Die Anmeldungen bisher behalten im "
    u"Journal den Abschnitt, wie er bei ihrer Anmeldung hieß.";
// Filled with sessionText before and after; each pair begins with a line break, so pairs joined
// without a separator still stand on lines of their own.
constexpr std::u16string_view QuestionSession = u"\n  bisher: %1\n  neu:    %2";

constexpr std::u16string_view MergeReport =
    u"Aus der Meldedatei wurden %1 gelesen: %2 hinzugefügt, %3 geändert, %4 belassen.";
constexpr std::u16string_view OneSession = u"%1 Abschnitt";
constexpr std::u16string_view ManySessions = u"%1 Abschnitte";

constexpr std::u16string_view SessionWord = u"Abschnitt ";
constexpr std::u16string_view Dash = u" – ";

// The session's row in the kept file.
StoredRow rowOf(const MeetSession& session, bool chosen) {
    return {numberText(session.number), session.date, session.startTime, session.name,
            chosen ? std::u16string(Chosen) : std::u16string()};
}

std::vector<MeetSession>::iterator findNumber(std::vector<MeetSession>& sessions, int number) {
    return std::find_if(sessions.begin(), sessions.end(),
                        [number](const MeetSession& session) { return session.number == number; });
}

// The kept file's sessions and the chosen one; nothing when a row is no such row. A number
// given twice (a file edited by hand) counts once, as first given: the station knows a session
// by its number, and a second one would change places with the first when the station opens
// again.
std::optional<StationSessions> sessionsOf(const StoredRows& stored) {
    // A file the reader marked broken, an empty file, or one whose first row is not exactly the
    // header counts as not this file.
    if (stored.broken || stored.rows.empty() || stored.rows.front() != SessionsHeader) {
        return std::nullopt;
    }
    StationSessions kept;
    std::set<int> numbers;
    std::optional<int> chosen;
    for (std::size_t i = 1; i < stored.rows.size(); ++i) {
        const StoredRow& row = stored.rows[i];
        // A row with another cell count, or a number storedNumber refuses, gives no number and
        // rejects the file; row[4] is read only after this check.
        const std::optional<int> number = row.size() == SessionsHeader.size()
                                              ? storedNumber(row[0], MaxSessionNumber)
                                              : std::nullopt;
        if (!number || (!row[4].empty() && row[4] != Chosen)) {
            return std::nullopt;
        }
        if (row[4] == Chosen) {
            chosen = *number;
        }
        // Example: rows 3 "Sa" and 3 "So" keep session 3 as "Sa"; if only the second says ja, 3 is
        // still chosen, with the first row's details.
        if (numbers.insert(*number).second) {
            kept.sessions.push_back(MeetSession{*number, row[1], row[2], row[3]});
        }
    }
    if (chosen) {
        // The chosen number was pushed into kept.sessions above, so the search finds it; with ja
        // on several rows, the last one wins.
        kept.chosen = *findNumber(kept.sessions, *chosen);
    }
    return kept;
}

// The session with its gaps filled and its parts corrected by what the other names.
MeetSession updatedBy(MeetSession session, const MeetSession& other) {
    // An empty part in other never clears one: {date "07.06.2025", name "Sa"} updated by
    // {startTime "15:00"} keeps date and name and gains the start time.
    for (auto part : {&MeetSession::date, &MeetSession::startTime, &MeetSession::name}) {
        if (!(other.*part).empty()) {
            session.*part = other.*part;
        }
    }
    return session;
}

} // namespace

std::string sessionsPathFor(const std::string& listPath) {
    return listPath + std::string(SessionsSuffix);
}

StationSessions restoreSessions(TextFiles& files, const std::string& listPath,
                                const CheckInDesk& desk) {
    const std::string path = sessionsPathFor(listPath);
    const StoredRows stored = readStoredRows(files, path);
    StationSessions restored;
    // A missing file leaves no warning; an unreadable one gives the warning and falls back to the
    // journal's sessions alone.
    if (stored.exists) {
        if (std::optional<StationSessions> kept = sessionsOf(stored)) {
            restored = std::move(*kept);
        } else {
            restored.warning = filledIn(Warning, {decodeUtf8(path)});
        }
    }
    // Journal sessions fill in only numbers the file lacks, so a kept start time or name wins over
    // the journal's.
    for (const MeetSession& session : desk.journalSessions()) {
        if (findNumber(restored.sessions, session.number) == restored.sessions.end()) {
            restored.sessions.push_back(session);
        }
    }
    std::stable_sort(
        restored.sessions.begin(), restored.sessions.end(),
        [](const MeetSession& a, const MeetSession& b) { return a.number < b.number; });
    // A station started again goes on with the session it checked in last.
    if (!restored.chosen && !desk.entries().empty()) {
        const int last = desk.entries().back().session.number;
        restored.chosen = *findNumber(restored.sessions, last);
    }
    return restored;
}

void keepSessions(TextFiles& files, const std::string& listPath,
                  std::span<const MeetSession> sessions, std::optional<int> chosen) {
    // The header goes first so that sessionsOf accepts the file when it is read back; a chosen of
    // nullopt marks no row.
    std::vector<StoredRow> rows = {SessionsHeader};
    for (const MeetSession& session : sessions) {
        rows.push_back(rowOf(session, chosen == session.number));
    }
    writeStoredRows(files, sessionsPathFor(listPath), rows);
}

SessionMerge mergeSessions(std::span<const MeetSession> known, const std::set<int>& withCheckIns,
                           std::span<const MeetSession> incoming) {
    SessionMerge merge;
    merge.sessions.assign(known.begin(), known.end());
    // Each incoming session adds one to exactly one of added, leftAlone or changed below, so read
    // is their sum.
    merge.read = static_cast<int>(incoming.size());
    for (const MeetSession& session : incoming) {
        const auto found = findNumber(merge.sessions, session.number);
        if (found == merge.sessions.end()) {
            merge.sessions.push_back(session);
            ++merge.added;
            continue;
        }
        // Example: known 2 {17.12.2026, Nachmittag} and incoming 2 {startTime 14:00} differ only
        // in start time, so the change is taken and counted even when 2 has check-ins.
        const MeetSession merged = updatedBy(*found, session);
        if (merged == *found) {
            ++merge.leftAlone;
        } else if (withCheckIns.contains(session.number) &&
                   (merged.date != found->date || merged.name != found->name)) {
            // Its check-ins were recorded under its date and name: others would move them to a
            // session they never belonged to. The journal keeps no start time.
            merge.differing.push_back({*found, merged});
            ++merge.leftAlone;
        } else {
            *found = merged;
            ++merge.changed;
        }
    }
    std::stable_sort(
        merge.sessions.begin(), merge.sessions.end(),
        [](const MeetSession& a, const MeetSession& b) { return a.number < b.number; });
    return merge;
}

std::u16string sessionQuestion(std::span<const SessionDifference> differing) {
    std::u16string sessions;
    for (const SessionDifference& difference : differing) {
        sessions += filledIn(QuestionSession,
                             {sessionText(difference.before), sessionText(difference.after)});
    }
    return filledIn(Question, {sessions});
}

// Each pair goes to the desk first; only when changeSession reports no failure is the list entry
// replaced and the count moved from leftAlone to changed.
std::u16string takeOverSessions(CheckInDesk& desk, SessionMerge& merge) {
    std::u16string failures;
    for (const SessionDifference& difference : merge.differing) {
        if (std::optional<std::u16string> failure =
                desk.changeSession(difference.before, difference.after)) {
            failures += failures.empty() ? u"" : u"\n";
            failures += *failure;
            continue;
        }
        *findNumber(merge.sessions, difference.after.number) = difference.after;
        ++merge.changed;
        --merge.leftAlone;
    }
    // Emptied even where a change failed; failed sessions stay as known and stay counted as
    // leftAlone.
    merge.differing.clear();
    return failures;
}

std::u16string sessionMergeReport(const SessionMerge& merge) {
    // Only exactly one takes the singular; zero reads "0 Abschnitte".
    const std::u16string read =
        filledIn(merge.read == 1 ? OneSession : ManySessions, {numberText(merge.read)});
    return filledIn(MergeReport, {read, numberText(merge.added), numberText(merge.changed),
                                  numberText(merge.leftAlone)});
}

std::u16string sessionText(const MeetSession& session) {
    std::u16string text(SessionWord);
    text += numberText(session.number);
    std::u16string time = session.date;
    if (!session.startTime.empty()) {
        // A start time without a date stands alone: {startTime "14:00"} gives "Abschnitt 2 –
        // 14:00".
        time += time.empty() ? u"" : u" ";
        time += session.startTime;
    }
    for (const std::u16string& part : {time, session.name}) {
        if (!part.empty()) {
            text += Dash;
            text += part;
        }
    }
    return text;
}

} // namespace jurix
