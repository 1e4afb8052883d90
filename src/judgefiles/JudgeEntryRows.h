#pragma once

#include "JudgeEntry.h"

#include "judgefiles/JudgeFile.h"

#include <vector>

namespace jurix {

// The rows of the judges a federation's file names, as the CSV import makes rows of its lines:
// every text becomes a cell as a CSV cell does; a person named more than once (same family
// name, given name and club as the cells show them) gets one row with all his qualifications,
// and what his first entry left empty is taken from a later one. Nameless entries are left
// out; without a judge left it raises JudgeFileRefused. The report names the rows that lost
// characters and those still lacking a licence number or gender.
JudgeFileContent contentOfJudges(const std::vector<JudgeEntry>& judges);

} // namespace jurix
