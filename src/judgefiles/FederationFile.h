#pragma once

#include "DsvReader.h"
#include "JudgeEntry.h"

#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileKind.h"

#include <optional>
#include <string_view>

namespace jurix {

// The judges of a whole DSV or Lenex file (zipped or not) of the given kind, as the file names
// them, into `sink`; where a DSV file breaks off. Raises JudgeFileRefused for a file that
// cannot be taken.
std::optional<DsvCutOff> readFederationJudges(JudgeFileKind kind, std::string_view bytes,
                                              JudgeSink& sink);

// The rows of a whole DSV or Lenex file, one per person, and the report of what they lost,
// lack, and where the file breaks off.
JudgeFileContent contentOfFederationFile(JudgeFileKind kind, std::string_view bytes);

} // namespace jurix
