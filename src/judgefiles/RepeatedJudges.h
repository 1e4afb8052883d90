#pragma once

#include "table/JudgeTable.h"

#include <vector>

namespace jurix {

// The data rows from `firstNew` on that name a judge the rows before `firstNew` already hold:
// the same family name, given name and licence number, blanks at their ends aside. Rows in
// which all three are empty name nobody and never count. Also the data rows whose names differ
// from an earlier row's only by parts in parentheses ("Güßmann (Ausbildung)"), among the new
// rows too. An import reports them, so that a file read twice, or a person some producer
// names twice, does not go unnoticed.
std::vector<int> repeatedJudges(const JudgeTable& table, int firstNew);

} // namespace jurix
