#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The judge table: a grid of text cells with 12 columns. Row 0 is the fixed header, column 0
// the fixed numbering column; rows 1 and following are the data rows, one judge each.
constexpr int ColumnCount = 12;

namespace col {
constexpr int Nummer = 0;
constexpr int Familienname = 1;
constexpr int Vorname = 2;
constexpr int Verein = 3;
constexpr int VereinsId = 4;
constexpr int LizenzNr = 5;
constexpr int WKR = 6;
constexpr int ST = 7;
constexpr int AW = 8;
constexpr int SCH = 9;
constexpr int FW = 10;
constexpr int MWD = 11;
// Columns 6 to 10 hold the qualifications, "ja" or "nein".
constexpr int FirstQualification = WKR;
constexpr int LastQualification = FW;
} // namespace col

inline constexpr std::array<std::u16string_view, ColumnCount> ColumnCaptions = {
    u"",    u"Familienname", u"Vorname", u"Verein", u"Vereins-ID", u"Lizenz-Nr",
    u"WKR", u"ST",           u"AW",      u"SCH",    u"FW",         u"MWD"};

inline constexpr std::u16string_view Ja = u"ja";
inline constexpr std::u16string_view Nein = u"nein";

using TableRow = std::array<std::u16string, ColumnCount>;

// The number of a data row as the numbering column shows it: right-aligned in 5 characters.
std::u16string rowNumberText(int row);

// A new row: empty columns 1 to 5, "nein" in the qualifications, "M", and its number.
TableRow newRow(int row);

class JudgeTable {
public:
    // The header and one data row with nothing but its number, as the window is laid out.
    JudgeTable();

    // Rows including the header row, as the grid counts them.
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int lastRow() const { return rowCount() - 1; }
    int dataRowCount() const { return rowCount() - 1; }
    bool isDataRow(int row) const { return row >= 1 && row < rowCount(); }
    bool isDataCell(int column, int row) const {
        return isDataRow(row) && column >= 1 && column < ColumnCount;
    }

    const std::u16string& cell(int column, int row) const;
    void setCell(int column, int row, std::u16string text);
    const TableRow& row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    TableRow& row(int row) { return m_rows[static_cast<std::size_t>(row)]; }

    // Adds a new row at the end.
    void appendNewRow();
    // Puts a new row directly below the given row (0: as row 1); the rows below move down and
    // are numbered anew.
    void insertNewRowBelow(int row);
    // The rows below move up by one; the numbering column keeps its numbers and the last row
    // disappears.
    void deleteRow(int row);
    // Deletes every data row the predicate picks, as deleting them one by one from the last up
    // would, in one pass.
    template <typename Predicate> void deleteRowsIf(Predicate pick) {
        std::size_t kept = 1;
        for (std::size_t r = 1; r < m_rows.size(); ++r) {
            if (pick(m_rows[r])) {
                continue;
            }
            if (kept != r) {
                moveCells(m_rows[kept], m_rows[r]);
            }
            ++kept;
        }
        m_rows.resize(kept);
    }

    // The data rows from `first` on, `count` of them, give way to `rows`; the rows behind them
    // move up or down, and every row that moved is numbered anew. Undo and redo put rows back
    // with it.
    void replaceRows(int first, int count, std::vector<TableRow> rows);

    // Columns 1 to 11 of from become those of to; the numbering column stays.
    static void moveCells(TableRow& to, TableRow& from);
    // Whether two rows hold the same cells in columns 1 to 11, whatever their numbers.
    static bool sameCells(const TableRow& a, const TableRow& b);

private:
    std::vector<TableRow> m_rows;
};

} // namespace jurix
