/*
 * Applies the editing rules to a JudgeTable and keeps the TableView around it current. Every
 * operation that inserts or deletes a row, or moves the remembered cell, ends in rememberCell or
 * updateDeleteButton, so the captions and the delete button follow each step. selectCell runs
 * leaveCell on the cell being left before the move. Esc restores the text that rememberCell saved.
 */
#include "table/TableEditor.h"

#include "shared/Characters.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace jurix {
namespace {

// Folds only A to Z, which is enough to find a j in either case.
char16_t toLowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

} // namespace

bool isAcceptedClubNumber(std::u16string_view text) {
    if (text.empty()) {
        return true;
    }
    // Read as the integer conversion reads it: an optional sign, then decimal digits, within
    // 32 bits. Whatever it rejects counts as -1 and is refused like every negative number.
    bool negative = false;
    if (text.front() == u'+' || text.front() == u'-') {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    std::int64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + (c - u'0');
        // The cap just past the 32-bit maximum keeps a long digit string from overflowing. For
        // example, "-0" is accepted, while "-5", "+" and "2147483648" are refused.
        if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{1}) {
            return false;
        }
    }
    if (negative) {
        return value == 0;
    }
    return value <= std::numeric_limits<std::int32_t>::max();
}

TableEditor::TableEditor() {
    resetToOneFreshRow();
}

// Goes through the same insert and delete operations as the row buttons, so the row, the captions
// and the button visibility come out as those operations leave them. Deleting row 2 does nothing
// when the fresh table has no second data row.
void TableEditor::resetToOneFreshRow() {
    m_table = JudgeTable();
    m_view = TableView();
    m_view.rememberedColumn = 1;
    m_view.rememberedRow = 0;
    insertRowBelowRemembered();
    m_view.rememberedRow = 2;
    deleteRememberedRow();
    m_view.currentColumn = 1;
    m_view.currentRow = 1;
    rememberCell(1, 1);
}

std::u16string TableEditor::deleteCaption(int row) {
    return filledIn(DeleteCaption, {numberText(row)});
}

void TableEditor::updateDeleteButton(int namedRow) {
    m_view.deleteCaption = deleteCaption(namedRow);
    // The button shows only from two data rows on.
    m_view.deleteVisible = m_table.dataRowCount() >= 2;
}

void TableEditor::rememberCell(int column, int row) {
    // Coordinates outside the table, such as row -1, store an empty text instead of reading a
    // cell.
    const bool known = row >= 0 && row < m_table.rowCount() && column >= 0 && column < ColumnCount;
    m_view.rememberedText = known ? m_table.cell(column, row) : std::u16string();
    m_view.rememberedRow = row;
    m_view.rememberedColumn = column;
    m_view.insertCaption = InsertCaption;
    m_view.insertVisible = true;
    updateDeleteButton(m_view.rememberedRow);
}

void TableEditor::keepCurrentRowInTable() {
    const int last = m_table.lastRow();
    // Example: current row 7 with 5 rows left becomes 5; with no data row it becomes 0.
    m_view.currentRow = last < 1 ? 0 : std::clamp(m_view.currentRow, 1, last);
}

void TableEditor::insertRowBelowRemembered() {
    // A remembered row past the end inserts below the last row; row 0 inserts above row 1.
    const int row = std::clamp(m_view.rememberedRow, 0, m_table.lastRow());
    m_table.insertNewRowBelow(row);
    keepCurrentRowInTable();
    updateDeleteButton(m_view.currentRow);
}

void TableEditor::deleteRememberedRow() {
    const int row = m_view.rememberedRow;
    if (!m_table.isDataRow(row)) {
        return;
    }
    m_table.deleteRow(row);
    keepCurrentRowInTable();
    // Deleting the last of 5 rows moves the remembered row to 4. Deleting the only row leaves 0
    // and sends the focus to the end button.
    if (m_view.rememberedRow > m_table.lastRow()) {
        m_view.rememberedRow = m_table.lastRow();
    }
    if (m_view.rememberedRow < 1) {
        m_view.focus = FocusRequest::EndButton;
    }
    rememberCell(m_view.rememberedColumn, m_view.rememberedRow);
}

bool TableEditor::leaveCell(int column, int row) {
    // A cell the user leaves keeps at most 255 characters, every letter as typed.
    std::u16string text(trim(firstCharacters(m_table.cell(column, row), CellCharacters)));
    bool accepted = true;
    if (column == col::VereinsId) {
        // A refused club number still stays in the cell; only the move is refused.
        accepted = isAcceptedClubNumber(text);
    } else if (column >= col::FirstQualification && column <= col::LastQualification) {
        // Any j or J anywhere makes the cell Ja, and every other text makes it Nein. This column
        // never refuses the move.
        const bool hasJ = std::any_of(text.begin(), text.end(),
                                      [](char16_t c) { return toLowerAscii(c) == u'j'; });
        text = hasJ ? Ja : Nein;
        if (column == col::SCH && hasJ) {
            // A referee ("SCH") is qualified for the three duties below it as well.
            m_table.setCell(col::WKR, row, std::u16string(Ja));
            m_table.setCell(col::ST, row, std::u16string(Ja));
            m_table.setCell(col::AW, row, std::u16string(Ja));
        }
    } else if (column == col::MWD) {
        // Only the first character counts, so "mann" becomes M. An empty cell or any other start
        // is cleared and refuses the move.
        const char16_t first = text.empty() ? u' ' : text.front();
        switch (first) {
        case u'D':
        case u'd':
            text = u"D";
            break;
        case u'M':
        case u'm':
            text = u"M";
            break;
        case u'W':
        case u'w':
            text = u"W";
            break;
        default:
            text.clear();
            accepted = false;
            break;
        }
    }
    m_table.setCell(column, row, std::move(text));
    return accepted;
}

bool TableEditor::selectCell(int column, int row) {
    bool canSelect = true;
    // With no data cell current, such as row 0 in an empty table, nothing is checked and the move
    // is allowed. rememberCell reads the target after leaveCell wrote its text, so a target equal
    // to the cell just left remembers its cleaned text.
    if (m_table.isDataCell(m_view.currentColumn, m_view.currentRow)) {
        canSelect = leaveCell(m_view.currentColumn, m_view.currentRow);
    }
    // Also after a refused move: the target becomes the remembered cell, so a deletion then
    // acts on the target's row.
    rememberCell(column, row);
    if (canSelect) {
        m_view.currentColumn = column;
        m_view.currentRow = row;
    }
    return canSelect;
}

void TableEditor::keyDown(int key) {
    // Only Esc acts, and only on a data cell.
    if (key == EscKey && m_table.isDataCell(m_view.rememberedColumn, m_view.rememberedRow)) {
        m_table.setCell(m_view.rememberedColumn, m_view.rememberedRow, m_view.rememberedText);
    }
}

void TableEditor::mouseDown(MouseButton button, int column, int row) {
    if (button != MouseButton::Right || !m_table.isDataRow(row) ||
        column < col::FirstQualification || column > col::MWD) {
        return;
    }
    const std::u16string& text = m_table.cell(column, row);
    std::u16string next;
    if (column == col::MWD) {
        const char16_t first = text.empty() ? u'\0' : text.front();
        // Cycles M, W, D, M. An empty cell or any other first character, lowercase included,
        // becomes M.
        next = first == u'M' ? u"W" : first == u'W' ? u"D" : u"M";
    } else {
        // Only the clicked cell changes; unlike leaving the SCH column, no other duty is set.
        next = text.find(Ja) != std::u16string::npos ? Nein : Ja;
    }
    m_table.setCell(column, row, std::move(next));
}

FocusRequest TableEditor::takeFocusRequest() {
    // Reading the request clears it, so each request is carried out once.
    const FocusRequest request = m_view.focus;
    m_view.focus = FocusRequest::None;
    return request;
}

} // namespace jurix
