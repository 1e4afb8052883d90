#pragma once

#include "JudgeEntry.h"

#include "judgefiles/CsvImport.h"
#include "table/TableEditor.h"

#include <vector>

namespace jurix {

// Puts the judges read from a federation's file into the table, as the CSV import puts its
// lines: one row per judge after the table's own rows (cleaned first), row 1 selected. Every
// text becomes a cell as a CSV cell does; a person named more than once (same family name,
// given name and club as the cells show them) gets one row with all his qualifications.
// Nameless entries are left out. Without a judge left it raises JudgeFileRefused and the
// table stays as it was. The report names the rows that lost characters and those still
// lacking a licence number or gender.
ImportReport appendJudges(TableEditor& editor, const std::vector<JudgeEntry>& judges);

} // namespace jurix
