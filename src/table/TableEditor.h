#pragma once

#include "table/JudgeTable.h"
#include "table/TableView.h"

#include <string_view>

namespace jurix {

enum class MouseButton { Left, Right, Middle };

// The judge table with the editing rules around it: the remembered cell, inserting and
// deleting rows, the checks when the user leaves a cell, Esc and the right-click toggles. The
// main window owns one, forwards the grid's events to it and shows table() and view().
class TableEditor {
public:
    static constexpr std::u16string_view InsertCaption = u"neue Zeile\neinfügen";
    static constexpr std::u16string_view DeleteCaption = u"Zeile %1\nlöschen";
    static constexpr int EscKey = 27;

    // The state right after start: one fresh data row, row 1 column 1 remembered.
    TableEditor();

    JudgeTable& table() { return m_table; }
    const JudgeTable& table() const { return m_table; }
    TableView& view() { return m_view; }
    const TableView& view() const { return m_view; }

    // Makes the table hold one fresh data row, with the row operations, as the window does
    // when it opens.
    void resetToOneFreshRow();

    // Makes (column, row) the remembered cell and updates the two row buttons.
    void rememberCell(int column, int row);
    // Inserts a new row below the remembered row.
    void insertRowBelowRemembered();
    // Deletes the remembered row.
    void deleteRememberedRow();
    // The grid's current cell is about to move to (column, row): cleans and checks the cell
    // being left. Returns false when the move is refused; the current cell then stays.
    bool selectCell(int column, int row);
    // A key pressed in the grid; Esc restores the remembered cell.
    void keyDown(int key);
    // A mouse button pressed over the cell (column, row); -1 for no cell.
    void mouseDown(MouseButton button, int column, int row);

    // The delete button's caption for a row: "Zeile 3\nlöschen".
    static std::u16string deleteCaption(int row);
    // The window takes the focus request once it has carried it out.
    FocusRequest takeFocusRequest();

    // After the number of rows changed: the grid keeps its current row where it is, or moves it
    // to the last row when that row is gone.
    void keepCurrentRowInTable();

private:
    void updateDeleteButton(int namedRow);
    // The checks of the cell being left; false refuses the move.
    bool leaveCell(int column, int row);

    JudgeTable m_table;
    TableView m_view;
};

// A club number: empty, or a whole number from 0 to 2147483647 in decimal.
bool isAcceptedClubNumber(std::u16string_view text);

} // namespace jurix
