#pragma once

#include "table/TableEditor.h"

#include <optional>
#include <vector>

namespace jurix {

// One change of the judge table as undo and redo need it: the data rows that differ, as they
// were and as they became, and what the window showed around the table before and after (the
// remembered cell, the current cell, the row buttons' captions).
struct TableChange {
    // The first data row that differs; the rows before it and those behind the changed ones
    // stayed as they were.
    int firstRow = 1;
    std::vector<TableRow> rowsBefore;
    std::vector<TableRow> rowsAfter;
    TableView viewBefore;
    TableView viewAfter;
};

// Takes note of the table before a change and describes the change afterwards.
class TableChangeRecorder {
public:
    // Any change, also of the number of rows: an import, the sort, inserting or deleting a
    // row, the cleaning before an export.
    static TableChangeRecorder wholeTable(const TableEditor& editor);
    // A change of the cells of one data row: typing, leaving a cell, Esc, a right click. Only
    // that row is copied, so a keystroke costs the same in a long list as in a short one.
    static TableChangeRecorder oneRow(const TableEditor& editor, int row);

    // The change since the recorder was made; nothing when every cell is as it was.
    std::optional<TableChange> finish(const TableEditor& editor) const;

private:
    TableChangeRecorder() = default;
    std::optional<TableChange> finishWholeTable(const TableEditor& editor) const;

    bool m_wholeTable = true;
    int m_firstRow = 1;
    std::vector<TableRow> m_rows;
    TableView m_view;
};

// Brings the table and what the window showed around it back to how they were before the
// change, or again to how they were after it.
void undoChange(TableEditor& editor, const TableChange& change);
void redoChange(TableEditor& editor, const TableChange& change);

// Folds `later` into `earlier` when both changed the same single row and `later` began where
// `earlier` ended: the cleaning of a cell when the user leaves it belongs to the typing before
// it. Returns false, and leaves both alone, otherwise.
bool mergeChanges(TableChange& earlier, const TableChange& later);

// Whether the table ended as it began, as after typing a cell's own text again.
bool changesNothing(const TableChange& change);

} // namespace jurix
