#pragma once

#include "table/JudgeTable.h"
#include "table/TableEditor.h"

// The two operations on the whole table that the import, the export and the print run share.
namespace jurix {

// Trims every cell of columns 1 to 11 of every data row, as wide text, with the byte-order marks
// at its start, and writes a ";" within a cell as "," and a line break as a blank: the cells as
// the list's file and the labels' codes can carry them.
void cleanAllCells(JudgeTable& table);

// A row is blank when family name, given name, club, club number and licence number are all
// empty; the other columns do not count.
bool isBlankRow(const TableRow& row);

// Deletes the blank rows as the delete button does, and leaves row 1 current and remembered;
// with no data row left the remembered row is 0 and the focus goes to "Ende".
void removeBlankRows(TableEditor& editor);

} // namespace jurix
