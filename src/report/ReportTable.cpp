/*
 * Answers the printout's questions about columns and rows by a linear search of small index lists.
 * It turns a table into CSV: a header line, then one line per row, each cell encoded by
 * encodeCsvCell and joined by semicolons.
 */
#include "ReportTable.h"

#include "CsvCell.h"

#include <algorithm>

namespace jurix {

bool ReportTable::isNumberColumn(std::size_t column) const {
    return std::find(numberColumns.begin(), numberColumns.end(), column) != numberColumns.end();
}

bool ReportTable::isSumRow(std::size_t row) const {
    return std::find(sumRows.begin(), sumRows.end(), row) != sumRows.end();
}

std::string reportCsv(const ReportTable& table) {
    std::string csv;
    const auto appendRow = [&csv](const std::vector<std::u16string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                csv += ';';
            }
            csv += encodeCsvCell(cells[i]);
        }
        // Line ends as the program's own CSV files have them.
        csv += "\r\n";
    };
    appendRow(table.columns);
    for (const auto& row : table.rows) {
        appendRow(row);
    }
    return csv;
}

} // namespace jurix
