#include "Attendance.h"

#include "JournalTime.h"

#include "shared/LetterCase.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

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

const std::vector<std::u16string> ServicesColumns = {u"Familienname",      u"Vorname",    u"Verein",
                                                     u"Lizenz-Nr",         u"Vereins-ID", u"Anzahl",
                                                     u"Abschnitte (Datum)"};

std::u16string number(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::int64_t instantOf(const std::string& time) {
    // readJournal keeps only lines with a valid time; an entry made otherwise sorts first.
    return utcSecondsOf(time).value_or(0);
}

std::tuple<std::u16string, std::u16string> nameOrder(const JudgeFields& judge) {
    return {lowerCase(judge.familienname), lowerCase(judge.vorname)};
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
    return {number(presence.session.number),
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
    row[0] = number(first.session.number);
    row[1] = first.session.date;
    row[2] = club;
    row[3] = std::u16string(ClubCountCaption);
    row.back() = number(count);
    return row;
}

// One session's presences, by club and then by name, each club closed by its count.
void appendSession(std::vector<const Presence*> session, bool withOffset,
                   std::vector<std::vector<std::u16string>>& rows) {
    // The first check-in of a club names it, as it stands in that judge's code.
    std::map<std::u16string, std::u16string> clubNames;
    for (const Presence* presence : session) {
        clubNames.try_emplace(clubKey(presence->judge), presence->judge.verein);
    }
    std::stable_sort(session.begin(), session.end(), [&](const Presence* a, const Presence* b) {
        const std::u16string keyA = clubKey(a->judge);
        const std::u16string keyB = clubKey(b->judge);
        return std::tuple(lowerCase(clubNames[keyA]), keyA) <
                   std::tuple(lowerCase(clubNames[keyB]), keyB) ||
               (keyA == keyB && nameOrder(a->judge) < nameOrder(b->judge));
    });
    for (std::size_t start = 0; start < session.size();) {
        const std::u16string key = clubKey(session[start]->judge);
        std::size_t end = start;
        while (end < session.size() && clubKey(session[end]->judge) == key) {
            rows.push_back(judgeRow(*session[end], withOffset));
            ++end;
        }
        rows.push_back(
            clubCountRow(*session[start], clubNames[key], static_cast<int>(end - start)));
        start = end;
    }
}

std::u16string sessionText(const MeetSession& session) {
    std::u16string text = number(session.number);
    if (!session.date.empty()) {
        text += u" (" + session.date + u")";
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
    ReportTable table;
    table.columns = AttendanceColumns;
    std::map<int, std::vector<const Presence*>> sessions;
    for (const Presence& presence : present) {
        if (!session || presence.session.number == *session) {
            sessions[presence.session.number].push_back(&presence);
        }
    }
    const bool withOffset = offsetsDiffer(present);
    for (auto& [sessionNumber, presences] : sessions) {
        appendSession(std::move(presences), withOffset, table.rows);
    }
    Report report;
    report.title = session ? std::u16string(AttendanceSessionTitle) + number(*session)
                           : std::u16string(AttendanceTitle);
    report.tables.push_back(table);
    report.csv = std::move(table);
    return report;
}

Report servicesReport(std::span<const Presence> present) {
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
        const JudgeFields& judgeA = a->front()->judge;
        const JudgeFields& judgeB = b->front()->judge;
        return std::tuple_cat(nameOrder(judgeA), std::tuple(lowerCase(judgeA.verein))) <
               std::tuple_cat(nameOrder(judgeB), std::tuple(lowerCase(judgeB.verein)));
    });
    for (const auto* services : order) {
        const JudgeFields& judge = services->front()->judge;
        std::u16string sessions;
        for (const Presence* service : *services) {
            if (!sessions.empty()) {
                sessions += u", ";
            }
            sessions += sessionText(service->session);
        }
        table.rows.push_back({judge.familienname, judge.vorname, judge.verein, judge.lizenzNr,
                              judge.vereinsId, number(static_cast<int>(services->size())),
                              sessions});
    }
    Report report;
    report.title = std::u16string(ServicesTitle);
    report.tables.push_back(table);
    report.csv = std::move(table);
    return report;
}

} // namespace jurix
