#pragma once

#include "JudgeEntry.h"

#include "judgefiles/JudgeFileKind.h"

#include <string_view>
#include <vector>

namespace jurix {

// The judges of a whole DSV or Lenex file (zipped or not) of the given kind, as the file names
// them. Raises JudgeFileRefused for a file that cannot be taken.
std::vector<JudgeEntry> judgesOfFile(JudgeFileKind kind, std::string_view bytes);

} // namespace jurix
