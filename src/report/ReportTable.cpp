#include "ReportTable.h"

#include "CsvCell.h"

namespace jurix {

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
