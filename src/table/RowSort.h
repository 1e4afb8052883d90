#pragma once

#include "table/JudgeTable.h"

#include <string>

namespace jurix {

// The sort key of a data row: the club's first 255 characters (a single blank when that is
// empty or begins with a control character), then family name and given name as they stand,
// without separators. Keys compare code unit by code unit.
std::u16string sortKey(const TableRow& row);

// Sorts the data rows by their keys, with the result of exchanging neighbouring rows one pair
// at a time, first difference first: rows with equal keys keep their order, and every row that
// moves down past another passes through the exchange buffer of 255 characters per cell, so its
// cells come out cut there, every letter kept. A name that the buffer cuts changes its row's
// key while the sort runs, and the rows end up where that exchange order puts them. Takes
// O(n log n) time rather than the exchanges' O(n^2). The numbering column stays.
void sortRows(JudgeTable& table);

} // namespace jurix
