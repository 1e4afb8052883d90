/*
 * Records edits of the judge table for undo and redo. A recorder is made before an edit and copies
 * either every data row or one row, together with the view. finish is called after the edit on the
 * same editor. It compares that copy with the table and yields a TableChange that holds only the
 * rows that differ, or nothing. undoChange and redoChange write one side's rows over the other
 * side's block at firstRow and restore the matching view.
 */
#include "table/TableChange.h"

#include <algorithm>

namespace jurix {
namespace {

// The window carries a focus request out once; a restored view asks for nothing.
TableView withoutFocusRequest(TableView view) {
    view.focus = FocusRequest::None;
    return view;
}

// Copies data rows first to last inclusive. When last is below first, the reserve is 0 and the
// result is empty.
std::vector<TableRow> dataRows(const JudgeTable& table, int first, int last) {
    std::vector<TableRow> rows;
    rows.reserve(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    for (int r = first; r <= last; ++r) {
        rows.push_back(table.row(r));
    }
    return rows;
}

// The table currently holds `from` at firstRow, so its size is the number of rows replaced by
// `to`. When undoing an insertion `to` is empty and the row is deleted; when redoing it `from` is
// empty and the row is inserted.
void apply(TableEditor& editor, const TableChange& change, const std::vector<TableRow>& from,
           const std::vector<TableRow>& to, const TableView& view) {
    editor.table().replaceRows(change.firstRow, static_cast<int>(from.size()), to);
    editor.view() = view;
}

} // namespace

TableChangeRecorder TableChangeRecorder::wholeTable(const TableEditor& editor) {
    TableChangeRecorder recorder;
    recorder.m_wholeTable = true;
    recorder.m_rows = dataRows(editor.table(), 1, editor.table().lastRow());
    recorder.m_view = withoutFocusRequest(editor.view());
    return recorder;
}

TableChangeRecorder TableChangeRecorder::oneRow(const TableEditor& editor, int row) {
    TableChangeRecorder recorder;
    recorder.m_wholeTable = false;
    recorder.m_firstRow = row;
    if (editor.table().isDataRow(row)) {
        recorder.m_rows.push_back(editor.table().row(row));
    }
    recorder.m_view = withoutFocusRequest(editor.view());
    return recorder;
}

std::optional<TableChange> TableChangeRecorder::finish(const TableEditor& editor) const {
    if (m_wholeTable) {
        return finishWholeTable(editor);
    }
    const JudgeTable& table = editor.table();
    // There is no change when the row was not a data row at the start, is no data row now, or
    // equals its copy.
    if (m_rows.empty() || !table.isDataRow(m_firstRow) || table.row(m_firstRow) == m_rows[0]) {
        return std::nullopt;
    }
    return TableChange{
        m_firstRow, m_rows, {table.row(m_firstRow)}, m_view, withoutFocusRequest(editor.view())};
}

std::optional<TableChange> TableChangeRecorder::finishWholeTable(const TableEditor& editor) const {
    // Only the rows between the unchanged beginning and the unchanged end are kept: an
    // insertion or a deletion costs one row, not the whole list. Rows are compared by their
    // cells, because those behind an insertion carry new numbers.
    const JudgeTable& table = editor.table();
    const std::size_t before = m_rows.size();
    const auto after = static_cast<std::size_t>(table.dataRowCount());
    std::size_t same = 0;
    // Counts the leading rows that match by position. Example: 5 rows before, one inserted after
    // row 2, 6 rows after; same becomes 2.
    while (same < before && same < after &&
           JudgeTable::sameCells(m_rows[same], table.row(static_cast<int>(same) + 1))) {
        ++same;
    }
    std::size_t sameAtEnd = 0;
    // The bounds before - same and after - same keep the trailing run out of the leading one. In
    // the example the bound is 3, and old rows 3 to 5 match new rows 4 to 6, so sameAtEnd is 3.
    while (sameAtEnd < before - same && sameAtEnd < after - same &&
           JudgeTable::sameCells(m_rows[before - 1 - sameAtEnd],
                                 table.row(static_cast<int>(after - sameAtEnd)))) {
        ++sameAtEnd;
    }
    // Nothing changed only when both runs cover every row and the count stayed the same. In the
    // example 2 + 3 = 5, but 5 differs from 6.
    if (same + sameAtEnd == before && before == after) {
        return std::nullopt;
    }
    const int first = static_cast<int>(same) + 1;
    TableChange change;
    change.firstRow = first;
    // In the example rowsBefore is empty and rowsAfter holds new row 3, so undo deletes just that
    // row.
    change.rowsBefore.assign(m_rows.begin() + static_cast<std::ptrdiff_t>(same),
                             m_rows.end() - static_cast<std::ptrdiff_t>(sameAtEnd));
    change.rowsAfter = dataRows(table, first, static_cast<int>(after - sameAtEnd));
    change.viewBefore = m_view;
    change.viewAfter = withoutFocusRequest(editor.view());
    return change;
}

void undoChange(TableEditor& editor, const TableChange& change) {
    apply(editor, change, change.rowsAfter, change.rowsBefore, change.viewBefore);
}

void redoChange(TableEditor& editor, const TableChange& change) {
    apply(editor, change, change.rowsBefore, change.rowsAfter, change.viewAfter);
}

bool mergeChanges(TableChange& earlier, const TableChange& later) {
    const bool bothOneRow = earlier.rowsBefore.size() == 1 && earlier.rowsAfter.size() == 1 &&
                            later.rowsBefore.size() == 1 && later.rowsAfter.size() == 1;
    // The merged change keeps the earlier change's viewBefore.
    if (!bothOneRow || earlier.firstRow != later.firstRow ||
        earlier.rowsAfter[0] != later.rowsBefore[0]) {
        return false;
    }
    earlier.rowsAfter = later.rowsAfter;
    earlier.viewAfter = later.viewAfter;
    return true;
}

bool changesNothing(const TableChange& change) {
    // Only the rows are compared, so a change that moved only the view counts as nothing.
    return change.rowsBefore == change.rowsAfter;
}

} // namespace jurix
