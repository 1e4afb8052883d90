#pragma once

#include "Journal.h"

#include "report/ReportTable.h"

#include <functional>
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

// Who was present, by session and club, with the count per club; one session or all. Each time
// is shown as it was written; where the presences were written in more than one offset from
// UTC, each time says its own ("09:15:02 UTC+01:00").
Report attendanceReport(std::span<const Presence> present, std::optional<int> session);

// The position a judge held in a session, where a kept duty plan knows it.
using PositionLookup =
    std::function<std::optional<std::u16string>(const JudgeFields& judge, int session)>;

// Per judge the sessions he served, with their dates and, where `positionOf` knows it, the
// position he held: what judges need for their licence. In German order of the names.
Report servicesReport(std::span<const Presence> present, const PositionLookup& positionOf = {});

} // namespace jurix
