#pragma once

#include "judgefiles/FederationFile.h"
#include "judgefiles/JudgeEntryRows.h"
#include "judgefiles/JudgeFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace jurix::test {

using Rows = std::vector<std::vector<std::u16string>>;

// Cells 1 to 11 of every data row.
inline Rows rowsOf(const JudgeTable& table) {
    Rows rows;
    for (int r = 1; r <= table.dataRowCount(); ++r) {
        const TableRow& row = table.row(r);
        rows.emplace_back(row.begin() + 1, row.end());
    }
    return rows;
}

// The rows a judge file of the given kind gives right after start.
inline Rows judgeRowsOf(JudgeFileKind kind, std::string_view bytes,
                        ImportReport* report = nullptr) {
    TableEditor editor;
    const ImportReport result = appendJudges(editor, contentOfFederationFile(kind, bytes));
    if (report != nullptr) {
        *report = result;
    }
    return rowsOf(editor.table());
}

// A row in the shape the export writes it: "A;B;…;M;".
inline std::vector<std::u16string> cellsOfLine(std::u16string_view line) {
    std::vector<std::u16string> cells;
    while (!line.empty()) {
        const std::size_t end = line.find(u';');
        cells.emplace_back(line.substr(0, end));
        line.remove_prefix(end == std::u16string_view::npos ? line.size() : end + 1);
    }
    return cells;
}

} // namespace jurix::test
