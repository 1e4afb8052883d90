#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The journal's times: ISO 8601 with the offset from UTC, "2026-12-17T09:15:02+01:00" (or "Z"
// for UTC), so that stations in other time zones, and the hour that repeats when summer time
// ends, still sort right.
namespace jurix {

// Seconds since 1970-01-01 UTC; nothing when the text is not such a time.
std::optional<std::int64_t> utcSecondsOf(std::string_view journalTime);

// The offset from UTC a time was written with, in seconds east of Greenwich; nothing when the
// text is not such a time.
std::optional<int> utcOffsetOf(std::string_view journalTime);

// An offset as a report shows it beside a clock time: "UTC", "UTC+01:00", "UTC-03:30".
std::u16string offsetText(int offsetSeconds);

// The journal's form of a moment given as its local calendar time and its offset from UTC.
std::string formatJournalTime(int year, int month, int day, int hour, int minute, int second,
                              int offsetSeconds);

} // namespace jurix
