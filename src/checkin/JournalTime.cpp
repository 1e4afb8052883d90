/*
 * Reads and writes the journal's times, ISO 8601 text with an offset from UTC. utcSecondsOf checks
 * the fixed layout of 25 or 20 characters, reads each digit field, turns the local calendar time
 * into seconds with daysFromCivil and subtracts the offset. utcOffsetOf runs that check first,
 * then recomputes the local seconds to get the offset back. journalTimeNow takes the offset as the
 * difference between the local and UTC calendar times of one instant and hands both to
 * formatJournalTime; clockTime and clockMinutes only cut the clock part out of the text.
 */
#include "JournalTime.h"

#include "Journal.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace jurix {

namespace {

constexpr std::size_t LengthWithOffset = 25; // 2026-12-17T09:15:02+01:00
constexpr std::size_t LengthUtc = 20;        // 2026-12-17T08:15:02Z

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // The year is counted from March so that the leap day falls at its end, and January and
    // February belong to the year before. For 1970-01-01: year 1969, era 4, yearOfEra 369,
    // dayOfYear 306, dayOfEra 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    // Rounds the division down for negative years too, so each era covers 400 whole years.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The number of `count` digits at `at`, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // Reads without bounds checks, so at + count must not pass the text's end; utcSecondsOf checks
    // the length before any call.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool hasSeparators(std::string_view text) {
    // Needs at least 17 characters; callers check the length first.
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
           text[16] == ':';
}

// Counts the calendar fields as if they were UTC, so the local and the UTC reading of one instant
// differ by exactly the offset.
std::int64_t secondsOfLocal(const std::tm& time) {
    return daysFromCivil(time.tm_year + 1900, static_cast<unsigned>(time.tm_mon + 1),
                         static_cast<unsigned>(time.tm_mday)) *
               86400 +
           time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec;
}

} // namespace

std::optional<std::int64_t> utcSecondsOf(std::string_view text) {
    if ((text.size() != LengthWithOffset && text.size() != LengthUtc) || !hasSeparators(text)) {
        return std::nullopt;
    }
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    // Ranges are checked field by field: any month may have a day up to 31, and a second may be
    // 60.
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60) {
        return std::nullopt;
    }
    int offset = 0;
    if (text.size() == LengthUtc) {
        if (text[19] != 'Z') {
            return std::nullopt;
        }
    } else {
        const char sign = text[19];
        const int offsetHours = digitsAt(text, 20, 2);
        const int offsetMinutes = digitsAt(text, 23, 2);
        if ((sign != '+' && sign != '-') || text[22] != ':' || offsetHours < 0 ||
            offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59) {
            return std::nullopt;
        }
        // "+01:00" gives 3600, "-03:30" gives -12600.
        offset = (offsetHours * 3600 + offsetMinutes * 60) * (sign == '-' ? -1 : 1);
    }
    const std::int64_t local =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
        hour * 3600 + minute * 60 + second;
    // "2026-12-17T09:15:02+01:00" gives the same count as "2026-12-17T08:15:02Z", since the local
    // seconds lose 3600.
    return local - offset;
}

std::optional<int> utcOffsetOf(std::string_view text) {
    const std::optional<std::int64_t> utc = utcSecondsOf(text);
    if (!utc) {
        return std::nullopt;
    }
    // The fields are already checked by utcSecondsOf, so no digitsAt here returns -1.
    const int local =
        digitsAt(text, 11, 2) * 3600 + digitsAt(text, 14, 2) * 60 + digitsAt(text, 17, 2);
    const std::int64_t days =
        daysFromCivil(digitsAt(text, 0, 4), static_cast<unsigned>(digitsAt(text, 5, 2)),
                      static_cast<unsigned>(digitsAt(text, 8, 2)));
    // Local seconds minus UTC seconds: 3600 for "+01:00", 0 for "Z".
    return static_cast<int>(days * 86400 + local - *utc);
}

std::u16string offsetText(int offsetSeconds) {
    if (offsetSeconds == 0) {
        return u"UTC";
    }
    // Leftover seconds are dropped: -12600 gives 210 minutes, shown as "UTC-03:30".
    const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::string formatJournalTime(int year, int month, int day, int hour, int minute, int second,
                              int offsetSeconds) {
    // A zero offset is written "+00:00", never "Z".
    const char sign = offsetSeconds < 0 ? '-' : '+';
    const int offsetMinutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, month, day,
                  hour, minute, second, sign, offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

std::string journalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
#ifdef _WIN32
    localtime_s(&local, &now);
    gmtime_s(&utc, &now);
#else
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
#endif
    // The offset as the difference of the two calendar times: the same on every system, where
    // tm_gmtoff is not.
    const auto offset = static_cast<int>(secondsOfLocal(local) - secondsOfLocal(utc));
    return formatJournalTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec, offset);
}

std::u16string clockTime(const std::string& journalTime) {
    // Checks only the length and the 'T', not the digits: "2026-12-17T09:15:02+01:00" gives
    // "09:15:02", anything shorter gives empty text.
    if (journalTime.size() < 19 || journalTime[10] != 'T') {
        return {};
    }
    return std::u16string(journalTime.begin() + 11, journalTime.begin() + 19);
}

std::u16string clockMinutes(const std::string& journalTime) {
    // Empty text from clockTime stays empty here.
    return clockTime(journalTime).substr(0, 5);
}

} // namespace jurix
