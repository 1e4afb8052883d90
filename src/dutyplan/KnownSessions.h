#pragma once

#include "dutyplan/SessionPlan.h"

#include "checkin/Attendance.h"
#include "judgefiles/MeetEntries.h"
#include "judgefiles/MeetSession.h"

#include <span>
#include <vector>

namespace jurix {

// The sessions that the given sources name, by number, each with the most that is known of
// it: a date, time or name left empty by one source is taken from the next. The sources in
// order: `first` (the session a window shows), the check-ins as the check-in knew them, the
// meet's entries (nullptr when none were read), the kept plans (their numbers only).
std::vector<MeetSession> knownSessions(std::span<const MeetSession> first,
                                       std::span<const Presence> present,
                                       const MeetEntries* entries,
                                       std::span<const SessionPlan> plans);

// The session of that number as the sources know it; its number alone when they do not.
MeetSession knownSession(int number, std::span<const Presence> present, const MeetEntries* entries);

} // namespace jurix
