#include "Attendance.h"

#include "JournalTime.h"
#include "SessionTitle.h"

#include "shared/Sentence.h"
#include "shared/TextFolding.h"
#include "table/JudgeIdentity.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace jurix {

namespace {

constexpr std::u16string_view AttendanceTitle = u"Anwesenheit der Kampfrichter";
constexpr std::u16string_view AttendanceSessionTitle =
    u"Anwesenheit der Kampfrichter im Abschnitt ";
constexpr std::u16string_view ServicesTitle = u"Einsätze der Kampfrichter";

// The column "Anzahl" stays empty in a judge's row and holds the club's count in the row that
// ends the club: a spreadsheet can sum it, the printout shows it under the names.
const std::vector<std::u16string> AttendanceColumns = {u"Abschnitt",     u"Datum",   u"Verein",
                                                       u"Familienname",  u"Vorname", u"Lizenz-Nr",
                                                       u"Angemeldet um", u"Art",     u"Anzahl"};
constexpr std::u16string_view ClubCountCaption = u"Anzahl im Verein";
// The printout names the session in each table's heading and counts the clubs in a table of
// their own.
const std::vector<std::u16string> PrintedAttendanceColumns = {
    u"Verein", u"Familienname", u"Vorname", u"Lizenz-Nr", u"Angemeldet um", u"Art"};
constexpr std::u16string_view ClubCountTitle = u"Anzahl je Verein, ";
const std::vector<std::u16string> ClubCountColumns = {u"Verein", u"Anzahl"};
constexpr std::u16string_view SumCaption = u"Summe";

const std::vector<std::u16string> ServicesColumns = {u"Familienname",      u"Vorname",    u"Verein",
                                                     u"Lizenz-Nr",         u"Vereins-ID", u"Anzahl",
                                                     u"Abschnitte (Datum)"};
constexpr std::size_t ServicesCountColumn = 5;
// Between a session and the position served in it: "2 (07.06.2025): Schiedsrichter".
constexpr std::u16string_view PositionSeparator = u": ";

std::int64_t instantOf(const std::string& time) {
    // readJournal keeps only lines with a valid time; an entry made otherwise sorts first.
    return utcSecondsOf(time).value_or(0);
}

// German order of family name, first name and club, "Özkan" with "Ozkan".
bool judgeLess(const JudgeFields& a, const JudgeFields& b) {
    for (const auto field :
         {&JudgeFields::familienname, &JudgeFields::vorname, &JudgeFields::verein}) {
        if (germanLess(a.*field, b.*field)) {
            return true;
        }
        if (germanLess(b.*field, a.*field)) {
            return false;
        }
    }
    return false;
}

// Every time is shown in the zone it was written in; where the journals were written in more
// than one (a station in UTC, or summer time ending during the meet), each says which.
bool offsetsDiffer(std::span<const Presence> present) {
    std::optional<int> seen;
    for (const Presence& presence : present) {
        const std::optional<int> offset = utcOffsetOf(presence.time);
        if (seen && offset && *offset != *seen) {
            return true;
        }
        seen = seen ? seen : offset;
    }
    return false;
}

std::u16string timeCell(const Presence& presence, bool withOffset) {
    std::u16string text = clockTime(presence.time);
    if (withOffset) {
        if (const std::optional<int> offset = utcOffsetOf(presence.time)) {
            text += u' ';
            text += offsetText(*offset);
        }
    }
    return text;
}

std::vector<std::u16string> judgeRow(const Presence& presence, bool withOffset) {
    return {numberText(presence.session.number),
            presence.session.date,
            presence.judge.verein,
            presence.judge.familienname,
            presence.judge.vorname,
            presence.judge.lizenzNr,
            timeCell(presence, withOffset),
            std::u16string(wayName(presence.way)),
            {}};
}

std::vector<std::u16string> clubCountRow(const Presence& first, const std::u16string& club,
                                         int count) {
    std::vector<std::u16string> row(AttendanceColumns.size());
    row[0] = numberText(first.session.number);
    row[1] = first.session.date;
    row[2] = club;
    row[3] = std::u16string(ClubCountCaption);
    row.back() = numberText(count);
    return row;
}

// The judges of one club present in a session, named as the club's first check-in names it.
struct ClubPresences {
    std::u16string club;
    std::vector<const Presence*> judges;
};

// One session's presences by club, and in a club by name.
std::vector<ClubPresences> byClub(std::vector<const Presence*> session) {
    // The first check-in of a club names it, as it stands in that judge's code.
    std::map<std::u16string, std::u16string> clubNames;
    for (const Presence* presence : session) {
        clubNames.try_emplace(clubKey(presence->judge), presence->judge.verein);
    }
    std::stable_sort(session.begin(), session.end(), [&](const Presence* a, const Presence* b) {
        const std::u16string keyA = clubKey(a->judge);
        const std::u16string keyB = clubKey(b->judge);
        if (keyA != keyB) {
            return clubLess(clubNames[keyA], keyA, clubNames[keyB], keyB);
        }
        return judgeLess(a->judge, b->judge);
    });
    std::vector<ClubPresences> clubs;
    for (const Presence* presence : session) {
        const std::u16string key = clubKey(presence->judge);
        if (clubs.empty() || clubKey(clubs.back().judges.front()->judge) != key) {
            clubs.push_back({clubNames[key], {}});
        }
        clubs.back().judges.push_back(presence);
    }
    return clubs;
}

ReportTable printedPresences(const MeetSession& session) {
    ReportTable table;
    table.title = sessionTitle(session);
    table.columns = PrintedAttendanceColumns;
    return table;
}

ReportTable printedClubCounts(const MeetSession& session) {
    ReportTable table;
    table.title = std::u16string(ClubCountTitle) + sessionTitle(session);
    table.columns = ClubCountColumns;
    table.numberColumns = {1};
    return table;
}

// One session into the CSV file's rows and the printout's tables: who was there, and apart from
// them the count per club with the session's sum. The CSV file's count rows are gathered in
// `counts`, which follow all the judges' rows.
void appendSession(std::vector<const Presence*> session, bool withOffset, Report& report,
                   std::vector<std::vector<std::u16string>>& counts) {
    const MeetSession& known = session.front()->session;
    ReportTable presences = printedPresences(known);
    ReportTable clubCounts = printedClubCounts(known);
    for (const ClubPresences& club : byClub(std::move(session))) {
        for (const Presence* presence : club.judges) {
            std::vector<std::u16string> row = judgeRow(*presence, withOffset);
            report.csv.rows.push_back(row);
            // The printout names the session in the heading, not in every row.
            presences.rows.emplace_back(row.begin() + 2, row.end() - 1);
        }
        const int count = static_cast<int>(club.judges.size());
        counts.push_back(clubCountRow(*club.judges.front(), club.club, count));
        clubCounts.rows.push_back({club.club, numberText(count)});
    }
    clubCounts.sumRows = {clubCounts.rows.size()};
    clubCounts.rows.push_back(
        {std::u16string(SumCaption), numberText(static_cast<int>(presences.rows.size()))});
    report.tables.push_back(std::move(presences));
    report.tables.push_back(std::move(clubCounts));
}

std::u16string sessionText(const MeetSession& session, const std::u16string& details,
                           const std::optional<std::u16string>& position) {
    std::u16string text = numberText(session.number);
    if (!details.empty()) {
        text += u" (" + details + u")";
    }
    if (position && !position->empty()) {
        text += PositionSeparator;
        text += *position;
    }
    return text;
}

} // namespace

std::vector<JournalEntry> mergeJournals(std::vector<JournalContents> journals) {
    std::vector<JournalEntry> merged;
    for (JournalContents& journal : journals) {
        std::move(journal.entries.begin(), journal.entries.end(), std::back_inserter(merged));
    }
    // Stable: what happened in the same second keeps the order of its journal, and journals
    // keep the order they were given in.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const JournalEntry& a, const JournalEntry& b) {
                         return instantOf(a.time) < instantOf(b.time);
                     });
    return merged;
}

std::vector<Presence> presentJudges(std::span<const JournalEntry> entries) {
    // The check-ins of one judge in one session that still stand, oldest first. A taking back
    // cancels the latest: a second station's check-in of a judge who was already there is the
    // one a station takes back when it notices.
    std::map<std::pair<int, std::u16string>, std::vector<const JournalEntry*>> standing;
    for (const JournalEntry& entry : entries) {
        auto& checkIns = standing[{entry.session.number, judgeKey(entry.judge)}];
        if (entry.way == CheckInWay::TakenBack) {
            if (!checkIns.empty()) {
                checkIns.pop_back();
            }
        } else {
            checkIns.push_back(&entry);
        }
    }
    std::vector<Presence> present;
    for (const auto& [key, checkIns] : standing) {
        if (!checkIns.empty()) {
            const JournalEntry& first = *checkIns.front();
            present.push_back(Presence{first.time, first.session, first.judge, first.way});
        }
    }
    std::stable_sort(present.begin(), present.end(), [](const Presence& a, const Presence& b) {
        return std::pair(a.session.number, instantOf(a.time)) <
               std::pair(b.session.number, instantOf(b.time));
    });
    return present;
}

Report attendanceReport(std::span<const Presence> present, std::optional<int> session) {
    Report report;
    report.title = session ? std::u16string(AttendanceSessionTitle) + numberText(*session)
                           : std::u16string(AttendanceTitle);
    report.csv.columns = AttendanceColumns;
    std::map<int, std::vector<const Presence*>> sessions;
    for (const Presence& presence : present) {
        if (!session || presence.session.number == *session) {
            sessions[presence.session.number].push_back(&presence);
        }
    }
    const bool withOffset = offsetsDiffer(present);
    // A program reading the file finds the judges first and the counts after them.
    std::vector<std::vector<std::u16string>> counts;
    for (auto& [sessionNumber, presences] : sessions) {
        appendSession(std::move(presences), withOffset, report, counts);
    }
    std::move(counts.begin(), counts.end(), std::back_inserter(report.csv.rows));
    if (report.tables.empty()) {
        report.tables.push_back(printedPresences(MeetSession{session.value_or(0), {}, {}, {}}));
        report.tables.back().title.clear();
    }
    return report;
}

Report servicesReport(std::span<const Presence> present, const PositionLookup& positionOf) {
    ReportTable table;
    table.columns = ServicesColumns;
    // present is ordered by session, so each judge's sessions come in their order.
    std::map<std::u16string, std::vector<const Presence*>> judges;
    for (const Presence& presence : present) {
        judges[judgeKey(presence.judge)].push_back(&presence);
    }
    std::vector<const std::vector<const Presence*>*> order;
    for (const auto& [key, services] : judges) {
        order.push_back(&services);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return judgeLess(a->front()->judge, b->front()->judge);
    });
    ReportTable printed = table;
    printed.numberColumns = {ServicesCountColumn};
    for (const auto* services : order) {
        const JudgeFields& judge = services->front()->judge;
        std::u16string sessions;
        std::u16string printedSessions;
        for (const Presence* service : *services) {
            const std::optional<std::u16string> position =
                positionOf ? positionOf(service->judge, service->session.number) : std::nullopt;
            const std::u16string separator = sessions.empty() ? u"" : u", ";
            sessions += separator + sessionText(service->session, service->session.date, position);
            // On paper each session on a line of its own, with all that is known of it.
            printedSessions +=
                (printedSessions.empty() ? u"" : u"\n") +
                sessionText(service->session, sessionDetails(service->session), position);
        }
        std::vector<std::u16string> row{judge.familienname,
                                        judge.vorname,
                                        judge.verein,
                                        judge.lizenzNr,
                                        judge.vereinsId,
                                        numberText(static_cast<int>(services->size())),
                                        sessions};
        table.rows.push_back(row);
        row.back() = printedSessions;
        printed.rows.push_back(std::move(row));
    }
    Report report;
    report.title = std::u16string(ServicesTitle);
    report.tables.push_back(std::move(printed));
    report.csv = std::move(table);
    return report;
}

} // namespace jurix
