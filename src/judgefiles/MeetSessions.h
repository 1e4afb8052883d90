#pragma once

#include "judgefiles/MeetSession.h"
#include "platform/TextFile.h"

#include <string>
#include <vector>

namespace jurix {

// The sessions (Abschnitte) of a meet as its DSV-Standard file (ABSCHNITT elements, any list
// type) or its Lenex file, zipped or not (MEET/SESSIONS/SESSION), names them: sorted by
// number, each number once (the first the file names), dates "TT.MM.JJJJ", start times
// "HH:MM", either empty when the file gives none that can be read. A DSV file names no session
// names. The file is read once from front to back, at most 100 MB, its kind decided by its
// first bytes as the judge import decides it.
//
// A file that cannot be opened or read raises FileError. A file that is neither DSV nor Lenex,
// names no session, breaks off before its sessions are read whole, or is broken raises
// JudgeFileRefused with a sentence saying what the file is. A build without Qt refuses Lenex
// files as its judge import does.
std::vector<MeetSession> readMeetSessions(TextFiles& files, const std::string& path);

} // namespace jurix
