#pragma once

#include "Journal.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace jurix {

// A judge present in a session: his first check-in there that still stands.
struct Presence {
    std::string time;
    MeetSession session;
    JudgeFields judge;
    CheckInWay way = CheckInWay::Scan;
};

// Several stations' journals as one, ordered by time (UTC, whatever offset each line has).
std::vector<JournalEntry> mergeJournals(std::vector<JournalContents> journals);

// Who is present in each session, from entries ordered by time: each judge once per session
// (a judge checked in at two stations counts once); a taking back cancels a check-in. Ordered
// by session, then by time.
std::vector<Presence> presentJudges(std::span<const JournalEntry> entries);

// A report as a table of texts, written as CSV or PDF.
struct ReportTable {
    std::u16string title;
    std::vector<std::u16string> columns;
    std::vector<std::vector<std::u16string>> rows;
    // Sentences printed below the table, such as the rule a sum follows; the CSV file leaves
    // them out. Its initialiser lets a table be written as {title, columns, rows}.
    std::vector<std::u16string> notes{};
};

// Who was present, by session and club, with the count per club; one session or all. Each time
// is shown as it was written; where the presences were written in more than one offset from
// UTC, each time says its own ("09:15:02 UTC+01:00").
ReportTable attendanceReport(std::span<const Presence> present, std::optional<int> session);

// Per judge the sessions he served, with their dates: what judges need for their licence.
ReportTable servicesReport(std::span<const Presence> present);

// The report as ";"-separated UTF-8 with a header line; cells that a spreadsheet would take
// for a formula get a leading apostrophe.
std::string reportCsv(const ReportTable& report);

} // namespace jurix
