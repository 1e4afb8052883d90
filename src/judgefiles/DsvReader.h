#pragma once

#include "JudgeEntry.h"

#include <string_view>
#include <vector>

// Judge lists in the German swimming federation's text format (DSV-Standard, Formats 6 to 8):
// one element per line, "NAME:value;value;…;", comments in "(* … *)".
namespace jurix {

// Whether the first element of the text, after comments and blank lines, is "FORMAT:": how a
// DSV file is known whatever its name. The bytes may be only the file's beginning.
bool beginsWithDsvFormat(std::string_view bytes);

// The judges of a DSV file, in the order they first appear: those of a club's entry list
// (KARIMELDUNG, with the file's club) and those of a result list's panel (KAMPFGERICHT). The
// file is UTF-8 when all of it is valid UTF-8, else Windows-1252. A file that is no DSV file or
// of an unknown list type raises JudgeFileRefused; a list without judges gives none.
std::vector<JudgeEntry> readDsvJudges(std::string_view bytes);

} // namespace jurix
