/*
 * Reads a meet's sessions from any file the judge import accepts and normalises their values.
 * readMeetSessions reads the bytes, rethrows a read failure, decides the kind from the path and
 * bytes, passes the bytes, unpacked first for an archive, to the DSV or Lenex reader, then sorts
 * the sessions and keeps each number once. Those readers turn each value into MeetSession's form
 * with sessionNumber, sessionDate, sessionTime and sessionName. takeNumber and takeSeparator
 * consume the view from its front, so each step of a parse sees only what the one before left.
 */
#include "judgefiles/MeetSessions.h"

#include "FileBytes.h"
#include "LxfArchive.h"
#include "MeetSessionReaders.h"

#include "judgefiles/JudgeFileKind.h"
#include "judgefiles/JudgeFileRefused.h"
#include "shared/Digits.h"
#include "shared/Trim.h"

#include <algorithm>
#include <array>
#include <exception>

namespace jurix {
namespace {

// The refusal for a CSV judge file, which names no sessions.
constexpr char NoMeetFile[] =
    "Die Datei ist weder eine DSV- noch eine Lenex-Datei und nennt daher keine Abschnitte. Die "
    "Abschnitte stehen in der DSV- oder Lenex-Datei der Veranstaltung.";

// More digits than a session number or date part ever has would only overflow.
constexpr std::size_t MaxNumberDigits = 9;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The number at the front of `text`, of `minDigits` to `maxDigits` digits, taken off it.
std::optional<int> takeNumber(std::u16string_view& text, std::size_t minDigits,
                              std::size_t maxDigits) {
    // The view is shortened only on success, so a failed take leaves the text as it was.
    std::size_t digits = 0;
    int value = 0;
    while (digits < text.size() && isDigit(text[digits])) {
        // A digit past the maximum fails the take instead of stopping there, so "2024" is never
        // read as the day "20".
        if (digits == maxDigits) {
            return std::nullopt;
        }
        value = value * 10 + (text[digits] - u'0');
        ++digits;
    }
    // Too few digits fail as well: minutes of "5" with a minimum of two give none.
    if (digits < minDigits) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return value;
}

bool takeSeparator(std::u16string_view& text, char16_t separator) {
    // Consumes the separator only when it is there.
    if (text.empty() || text.front() != separator) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// The callers pass values of 0 to 99 only: day, month, hours and minutes checked against their
// ranges, and a four-digit year split into halves.
void appendTwoDigits(int value, std::u16string& out) {
    out += static_cast<char16_t>(u'0' + value / 10);
    out += static_cast<char16_t>(u'0' + value % 10);
}

} // namespace

std::optional<int> sessionNumber(std::u16string_view text) {
    const std::optional<int> number = digitsValue(trim(text), MaxNumberDigits);
    // Zero is no session number and gives none.
    return number == 0 ? std::nullopt : number;
}

// Example: "2024-03-07" with '-' and YearMonthDay gives parts 2024, 3, 7 and then "07.03.2024";
// "7.3.2024" with '.' and DayMonthYear gives the same.
std::u16string sessionDate(std::u16string_view text, char16_t separator, DateOrder order) {
    text = trim(text);
    // Day, month, year in the order the file writes them.
    const std::array<std::pair<std::size_t, std::size_t>, 3> widths =
        order == DateOrder::DayMonthYear
            ? std::array<std::pair<std::size_t, std::size_t>, 3>{{{1, 2}, {1, 2}, {4, 4}}}
            : std::array<std::pair<std::size_t, std::size_t>, 3>{{{4, 4}, {1, 2}, {1, 2}}};
    std::array<int, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> part = takeNumber(text, widths[i].first, widths[i].second);
        // A separator is needed only after the first two parts, not after the year.
        if (!part || (i + 1 < parts.size() && !takeSeparator(text, separator))) {
            return {};
        }
        parts[i] = *part;
    }
    // Anything left after the third part, such as a time after the date, rejects the whole text.
    if (!text.empty()) {
        return {};
    }
    const bool dayFirst = order == DateOrder::DayMonthYear;
    const int day = dayFirst ? parts[0] : parts[2];
    const int month = parts[1];
    const int year = dayFirst ? parts[2] : parts[0];
    if (day < 1 || day > 31 || month < 1 || month > 12) {
        return {};
    }
    std::u16string date;
    appendTwoDigits(day, date);
    date += u'.';
    appendTwoDigits(month, date);
    date += u'.';
    // The year is written as two pairs: 2024 gives "20" and "24".
    appendTwoDigits(year / 100, date);
    appendTwoDigits(year % 100, date);
    return date;
}

// Example: "9:05:30" gives "09:05"; "9:5", "24:00" and "9:05 Uhr" give empty.
std::u16string sessionTime(std::u16string_view text) {
    text = trim(text);
    const std::optional<int> hours = takeNumber(text, 1, 2);
    if (!hours || !takeSeparator(text, u':')) {
        return {};
    }
    const std::optional<int> minutes = takeNumber(text, 2, 2);
    if (!minutes) {
        return {};
    }
    // Seconds are optional, but a second colon must be followed by exactly two digits.
    if (takeSeparator(text, u':') && !takeNumber(text, 2, 2)) {
        return {};
    }
    if (!text.empty() || *hours > 23 || *minutes > 59) {
        return {};
    }
    std::u16string time;
    appendTwoDigits(*hours, time);
    time += u':';
    appendTwoDigits(*minutes, time);
    return time;
}

std::u16string sessionName(std::u16string_view text) {
    std::u16string name(trim(text));
    // Characters below the blank, such as tabs and line breaks, each become one blank; runs of
    // blanks stay as they are.
    std::replace_if(
        name.begin(), name.end(), [](char16_t c) { return c < u' '; }, u' ');
    return name;
}

// stable_sort keeps file order among equal numbers, and unique keeps the first of each run, so the
// session the file named first wins.
void sortSessions(std::vector<MeetSession>& sessions) {
    // The first session of each number stays, as the file named it first.
    std::stable_sort(
        sessions.begin(), sessions.end(),
        [](const MeetSession& a, const MeetSession& b) { return a.number < b.number; });
    sessions.erase(std::unique(sessions.begin(), sessions.end(),
                               [](const MeetSession& a, const MeetSession& b) {
                                   return a.number == b.number;
                               }),
                   sessions.end());
}

std::vector<MeetSession> readMeetSessions(TextFiles& files, const std::string& path) {
    InputBytes input = readInput(files, path);
    // The sessions are taken from the whole file or not at all.
    if (input.failure) {
        std::rethrow_exception(input.failure);
    }
    std::vector<MeetSession> sessions;
    // Each of the four kinds is handled; a CSV judge list is refused with NoMeetFile.
    switch (judgeFileKindOf(path, input.bytes)) {
    case JudgeFileKind::Csv:
        throw JudgeFileRefused(NoMeetFile);
    case JudgeFileKind::Dsv:
        sessions = readDsvSessions(input.bytes);
        break;
    case JudgeFileKind::Lenex:
        sessions = readLenexSessions(input.bytes);
        break;
    case JudgeFileKind::LenexArchive:
        // An archive is unpacked and its XML is read as a plain Lenex file.
        sessions = readLenexSessions(unpackLenexArchive(input.bytes));
        break;
    }
    sortSessions(sessions);
    return sessions;
}

} // namespace jurix
