#pragma once

#include "JudgeEntry.h"

#include <optional>
#include <string_view>

// Judge lists in the German swimming federation's text format (DSV-Standard, Formats 6 to 8):
// one element per line, "NAME:value;value;…;", comments in "(* … *)".
namespace jurix {

// Whether the first element of the text, after comments and blank lines, is "FORMAT:": how a
// DSV file is known whatever its name. The bytes may be only the file's beginning.
bool beginsWithDsvFormat(std::string_view bytes);

// Where a DSV file without its end mark DATEIENDE breaks off: after the last line it ends
// whole, which was read; a line it breaks off in was not.
struct DsvCutOff {
    int lastWholeLine = 0;
    bool brokenLineLeftOut = false;
};

// Reads the judges of a DSV file into `sink`, in the order they appear: those of a club's entry
// list (KARIMELDUNG, with the file's club) and those of a result list's panel (KAMPFGERICHT,
// the club's number from the file's VEREIN of that name). The file is UTF-8 when all of it is
// valid UTF-8, else Windows-1252. Reading is linear in the file and keeps nothing of it but
// the clubs. A file that is no DSV file, of an unknown list type or without judges (the message
// names its list type and version) raises JudgeFileRefused. Returns where the file breaks off
// when it lacks DATEIENDE.
std::optional<DsvCutOff> readDsvJudges(std::string_view bytes, JudgeSink& sink);

} // namespace jurix
