#pragma once

#include "JudgeEntry.h"

#include <string>

namespace jurix {

// An official of a Lenex file (MEET/CLUBS/CLUB/OFFICIALS/OFFICIAL) with the attributes the
// table needs, as the file holds them, and the qualifications of all his JUDGE roles.
struct LenexOfficial {
    std::u16string clubName;
    std::u16string clubCode;
    std::u16string lastname;
    std::u16string firstname;
    std::u16string nameprefix;
    std::u16string gender;
    std::u16string license;
    Qualifications qualifications = 0;
};

// The judge the table gets: "van den" and "Berg" become "van den Berg", the club code only
// when it is a number, M stays M and F becomes W.
JudgeEntry judgeOfLenexOfficial(const LenexOfficial& official);

} // namespace jurix
