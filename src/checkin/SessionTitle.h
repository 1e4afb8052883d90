#pragma once

#include "judgefiles/MeetSession.h"

#include <string>

namespace jurix {

// What is known of a session besides its number, "07.06.2025, 15:00, Samstag Nachmittag",
// leaving out what is not known; empty when nothing is.
std::u16string sessionDetails(const MeetSession& session);

// A session as the reports and the windows beside the check-in head it: "Abschnitt 2
// (07.06.2025, 15:00, Samstag Nachmittag)", or "Abschnitt 2" when nothing more is known.
std::u16string sessionTitle(const MeetSession& session);

} // namespace jurix
