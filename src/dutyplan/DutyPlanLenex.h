#pragma once

#include "dutyplan/SessionPlan.h"

#include "judgefiles/MeetEntries.h"
#include "judgefiles/MeetSession.h"

#include <string>
#include <string_view>

// The plan sent on to the meet software: a Lenex 3.0 file with the session's judges.
namespace jurix {

// The meet as the file names it.
struct LenexMeet {
    std::u16string name;
    std::u16string city;
    std::u16string nation;
};

// From the meet's entry files when they were read (nullptr when not), else the session's name
// (its title when it has none), no city and "GER".
LenexMeet lenexMeetOf(const MeetEntries* entries, const MeetSession& session);

// The .lef file (UTF-8 XML): the constructor, the meet with the one session (number, date
// YYYY-MM-DD where known, an empty EVENTS and a JUDGE per filled position: officialid, role, and
// the lane as number for a per-lane position), and the clubs (name, code = Vereins-ID) with
// their officials (officialid 1, 2, … once per judge, firstname, lastname, license, gender M or
// F where the list says M or W). The program's own import reads it back with the same judges.
std::string dutyPlanLenex(const LenexMeet& meet, const MeetSession& session,
                          const SessionPlan& plan);

// The .lxf file: a ZIP archive holding the .lef as `lefName`. A build without the ZIP library
// raises DutyPlanRefused with a German sentence.
std::string zippedLenex(std::string_view lef, const std::string& lefName);

} // namespace jurix
