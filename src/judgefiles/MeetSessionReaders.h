#pragma once

#include "judgefiles/MeetSession.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readers of a meet's sessions, one per format, and the shapes their values take.
namespace jurix {

struct DsvElement;

// The sessions of a DSV file's ABSCHNITT elements, in file order, repeats kept. The date is
// value 2, the start time the first clock time among values 3 to 5 (admission, the judges'
// meeting, the start), none when value 6 says the times are relative to the session before.
// Refuses what readDsvJudges refuses for not being a DSV file, and a file that names no
// session or breaks off while it may still be naming them.
std::vector<MeetSession> readDsvSessions(std::string_view bytes);

// The session an ABSCHNITT element names, as readDsvSessions takes it; none without a number.
std::optional<MeetSession> dsvSessionOf(const DsvElement& element);

// The sessions of a Lenex file's meets, in file order, repeats kept. Refuses what
// readLenexJudges refuses for not being a Lenex file, and a file that names no session.
std::vector<MeetSession> readLenexSessions(std::string_view xml);

// Sorts sessions by number and keeps each number once: the first named.
void sortSessions(std::vector<MeetSession>& sessions);

// A session number: digits only, blanks around them allowed, 1 or more.
std::optional<int> sessionNumber(std::u16string_view text);

// "TT.MM.JJJJ" from a day, month and year whose digits are given in `order`, separated by
// `separator`: a day and month of one or two digits, a year of four. Empty when the text is no
// such date.
enum class DateOrder { DayMonthYear, YearMonthDay };
std::u16string sessionDate(std::u16string_view text, char16_t separator, DateOrder order);

// "HH:MM" from a clock time of one or two digits for the hour, two for the minutes, and
// perhaps seconds, which are dropped. Empty when the text is no such time.
std::u16string sessionTime(std::u16string_view text);

// A session's name as shown: trimmed, line breaks and other control characters made blanks.
std::u16string sessionName(std::u16string_view text);

} // namespace jurix
