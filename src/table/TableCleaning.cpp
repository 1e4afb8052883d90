#include "table/TableCleaning.h"

#include "shared/Trim.h"

#include <algorithm>

namespace jurix {

namespace {

// A ";" separates the fields of the list's file and of a label's code, which know no quoting.
// Written within a cell, it would shift every field after it when the list is read again or the
// code scanned (the club's name into the club number, ...); a "," keeps what was meant.
constexpr char16_t FieldSeparator = u';';
constexpr char16_t SeparatorStandIn = u',';

} // namespace

void cleanAllCells(JudgeTable& table) {
    for (int r = 1; r <= table.lastRow(); ++r) {
        TableRow& row = table.row(r);
        for (std::size_t c = 1; c < ColumnCount; ++c) {
            const std::u16string_view trimmed = trim(row[c]);
            if (trimmed.size() != row[c].size()) {
                row[c] = std::u16string(trimmed);
            }
            std::replace(row[c].begin(), row[c].end(), FieldSeparator, SeparatorStandIn);
        }
    }
}

bool isBlankRow(const TableRow& row) {
    for (int c = col::Familienname; c <= col::LizenzNr; ++c) {
        if (!row[static_cast<std::size_t>(c)].empty()) {
            return false;
        }
    }
    return true;
}

void removeBlankRows(TableEditor& editor) {
    // Deleting the blank rows one by one from the last up leaves the others in their order
    // and the numbers in place; doing it in one pass keeps large tables fast.
    editor.table().deleteRowsIf(isBlankRow);
    TableView& view = editor.view();
    if (editor.table().dataRowCount() == 0) {
        view.currentRow = 0;
        view.focus = FocusRequest::EndButton;
        editor.rememberCell(view.rememberedColumn, 0);
    } else {
        view.currentRow = 1;
        editor.rememberCell(view.currentColumn, 1);
    }
}

} // namespace jurix
