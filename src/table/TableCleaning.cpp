#include "table/TableCleaning.h"

#include "shared/Trim.h"

#include <algorithm>

namespace jurix {

namespace {

// A ";" separates the fields of the list's file and of a label's code, which know no quoting, and
// a line break ends the judge's line in both (a scanner types it as the end of the code): written
// within a cell, either would shift every field after it when the list is read again or the code
// scanned (the club's name into the club number, ...). A "," and a blank keep what was meant.
constexpr char16_t FieldSeparator = u';';
constexpr char16_t SeparatorStandIn = u',';

bool isLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r';
}

bool isClean(std::u16string_view cell, std::u16string_view text) {
    return text.size() == cell.size() && std::none_of(text.begin(), text.end(), [](char16_t c) {
               return c == FieldSeparator || isLineBreak(c);
           });
}

// The cell as the list's file and a label's code carry it. A mark at its start would be saved
// as the file's own mark and lost when the list is read again.
void cleanCell(std::u16string& cell) {
    const std::u16string_view text = trimWithMarks(cell);
    if (isClean(cell, text)) {
        return;
    }
    std::u16string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (!isLineBreak(c)) {
            cleaned += c == FieldSeparator ? SeparatorStandIn : c;
        } else if (!isLineBreak(text[i - 1])) { // a trimmed text begins with no line break
            cleaned += u' ';
        }
    }
    cell = std::move(cleaned);
}

} // namespace

void cleanAllCells(JudgeTable& table) {
    for (int r = 1; r <= table.lastRow(); ++r) {
        TableRow& row = table.row(r);
        for (std::size_t c = 1; c < ColumnCount; ++c) {
            cleanCell(row[c]);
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
