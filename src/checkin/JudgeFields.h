#pragma once

#include "labelcode/LabelCode.h"
#include "table/JudgeTable.h"

#include <string>

namespace jurix {

// The judge and his club as the program tells them apart (`table/JudgeIdentity.h`): the judge by
// his licence number within his club where he has one, else by his names and club; the club by
// its ID, else its name.
std::u16string judgeKey(const JudgeFields& judge);
std::u16string clubKey(const JudgeFields& judge);

// The fields of a data row, as its label's code would carry them.
JudgeFields judgeFieldsOf(const TableRow& row);

// A new table row made of a code's fields: its qualifications "ja" where the list names them.
TableRow rowOf(const JudgeFields& judge, int rowNumber);

} // namespace jurix
