#pragma once

#include "table/JudgeTable.h"

#include <vector>

namespace jurix {

// The data rows from `firstNew` on that name a judge the rows before `firstNew` already hold,
// as the program tells judges apart everywhere (`table/JudgeIdentity.h`): the same licence
// number within the same club, else the same names and club, letter case, accents and blanks
// at their ends aside. Rows whose names and licence number are all empty name nobody and never
// count. Also the data rows whose names differ
// from an earlier row's only by parts in parentheses ("Güßmann (Ausbildung)"), among the new
// rows too. An import reports them, so that a file read twice, or a person some producer
// names twice, does not go unnoticed.
std::vector<int> repeatedJudges(const JudgeTable& table, int firstNew);

} // namespace jurix
