#pragma once

#include "table/JudgeTable.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace jurix::test {

// A table whose data rows hold the given cells 1 to 11 (missing ones stay as in a new row).
inline JudgeTable tableOf(std::initializer_list<std::vector<std::u16string>> rows) {
    JudgeTable table;
    table.deleteRowsIf([](const TableRow&) { return true; });
    for (const auto& cells : rows) {
        table.appendNewRow();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            table.setCell(static_cast<int>(c) + 1, table.lastRow(), cells[c]);
        }
    }
    return table;
}

// Cells 1 to 11 of a row.
inline std::vector<std::u16string> cellsOf(const JudgeTable& table, int row) {
    const TableRow& cells = table.row(row);
    return std::vector<std::u16string>(cells.begin() + 1, cells.end());
}

} // namespace jurix::test
