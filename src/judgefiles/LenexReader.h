#pragma once

#include "JudgeEntry.h"

#include <string_view>
#include <vector>

namespace jurix {

// The officials of a Lenex file's meets (MEET/CLUBS/CLUB/OFFICIALS/OFFICIAL), in file order,
// each with the qualifications of his JUDGE roles in the meet's sessions. The XML is read whole
// with its declared encoding; a file that is no XML, broken XML (the message names the line) or
// not Lenex raises JudgeFileRefused, and so does a file without officials.
std::vector<JudgeEntry> readLenexJudges(std::string_view xml);

// Whether the bytes begin as XML does, after a byte-order mark and blanks.
bool startsAsXml(std::string_view bytes);

} // namespace jurix
