/*
 * Keeps the judge table as a vector of fixed 12-cell rows, with row 0 as the header. Row
 * operations move columns 1 to 11 between rows through moveCells. They rewrite column 0's number
 * text only where the operation renumbers.
 */
#include "table/JudgeTable.h"

#include <algorithm>
#include <iterator>

namespace jurix {
namespace {

constexpr std::size_t NumberWidth = 5;
constexpr std::u16string_view Maennlich = u"M";

} // namespace

std::u16string rowNumberText(int row) {
    const std::string digits = std::to_string(row);
    std::u16string text;
    // Row 42 gives three spaces and "42". A number of five or more digits gets no padding and is
    // not cut.
    if (digits.size() < NumberWidth) {
        text.assign(NumberWidth - digits.size(), u' ');
    }
    text.append(digits.begin(), digits.end());
    return text;
}

TableRow newRow(int row) {
    TableRow cells;
    cells[col::Nummer] = rowNumberText(row);
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        cells[static_cast<std::size_t>(c)] = Nein;
    }
    cells[col::MWD] = Maennlich;
    return cells;
}

// Row 1 holds nothing but its number, unlike newRow, which also fills in "nein" and "M".
JudgeTable::JudgeTable() : m_rows(2) {
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        m_rows[0][c] = ColumnCaptions[c];
    }
    m_rows[1][col::Nummer] = rowNumberText(1);
}

const std::u16string& JudgeTable::cell(int column, int row) const {
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void JudgeTable::setCell(int column, int row, std::u16string text) {
    m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

void JudgeTable::appendNewRow() {
    // rowCount before the push is the new row's index, so its number matches its place.
    m_rows.push_back(newRow(rowCount()));
}

void JudgeTable::insertNewRowBelow(int row) {
    m_rows.emplace_back();
    const int last = lastRow();
    // Moves rows from the bottom up so that no row is overwritten before it has moved. With data
    // rows 1 to 3 and row 1 given, row 4 takes row 3 and row 3 takes row 2. Rows 2 to 4 are then
    // renumbered and row 2 gets the fresh cells.
    for (int r = last; r >= row + 2; --r) {
        moveCells(this->row(r), this->row(r - 1));
    }
    for (int r = row + 1; r <= last; ++r) {
        setCell(col::Nummer, r, rowNumberText(r));
    }
    TableRow fresh = newRow(row + 1);
    moveCells(this->row(row + 1), fresh);
}

void JudgeTable::deleteRow(int row) {
    // Numbers stay in place while the cells move up, so after the last row is dropped they still
    // read 1 to n-1.
    for (int r = row; r < lastRow(); ++r) {
        moveCells(this->row(r), this->row(r + 1));
    }
    m_rows.pop_back();
}

void JudgeTable::replaceRows(int first, int count, std::vector<TableRow> rows) {
    const auto begin = m_rows.begin() + first;
    const bool sameCount = rows.size() == static_cast<std::size_t>(count);
    // With an equal count only the replaced range needs new numbers; otherwise every row from
    // first to the end has shifted.
    if (sameCount) {
        std::move(rows.begin(), rows.end(), begin);
    } else {
        const auto gap = m_rows.erase(begin, begin + count);
        m_rows.insert(gap, std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
    }
    const int renumbered = sameCount ? first + count - 1 : lastRow();
    for (int r = first; r <= renumbered; ++r) {
        setCell(col::Nummer, r, rowNumberText(r));
    }
}

bool JudgeTable::sameCells(const TableRow& a, const TableRow& b) {
    // Skips column 0, the number.
    return std::equal(a.begin() + 1, a.end(), b.begin() + 1);
}

void JudgeTable::moveCells(TableRow& to, TableRow& from) {
    for (std::size_t c = 1; c < ColumnCount; ++c) {
        to[c] = std::move(from[c]);
    }
}

} // namespace jurix
