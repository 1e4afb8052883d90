#pragma once

#include <string>

namespace jurix {

// One session (Abschnitt) of a meet: check-ins belong to one session at a time.
struct MeetSession {
    int number = 0;
    // "TT.MM.JJJJ", or empty when not known.
    std::u16string date;
    // The start time "HH:MM", or empty.
    std::u16string startTime;
    std::u16string name;

    bool operator==(const MeetSession&) const = default;
};

} // namespace jurix
