#pragma once

#include "platform/TextFile.h"
#include "table/TableEditor.h"

#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The rows of an import that lost data without a word from the import's own rules: lines cut
// at 255 characters (or whose closing ";" no longer fitted), characters the code page lacks
// that were replaced, and fields after the 11th. An import of a federation's judge file also
// names the rows that still need a licence number or a gender, which such files often lack.
// Besides, the appended judges the table already held. The window and the command-line tool
// warn once about them.
struct ImportReport {
    std::vector<int> cutRows;
    std::vector<int> replacedRows;
    // Lines with text after the 11th field, which the table has no column for: often two judges
    // run together because a line ended in a lone carriage return.
    std::vector<int> extraFieldRows;
    std::vector<int> missingLicenceRows;
    std::vector<int> missingGenderRows;
    std::vector<int> repeatedRows;

    bool empty() const {
        return cutRows.empty() && replacedRows.empty() && extraFieldRows.empty() &&
               missingLicenceRows.empty() && missingGenderRows.empty() && repeatedRows.empty();
    }
};

// Whether a line's raw bytes count as UTF-8: at least one byte from 0x80, and from the first
// such byte on only complete UTF-8 sequences (the lead byte 0xED takes any two following bytes).
bool isUtf8Line(std::string_view bytes);

// The first pass: reads the file's lines (their first 255 bytes) until one counts as UTF-8.
bool PruefeUTF8Datei(TextFiles& files, const std::string& path);

// Fills columns 1 to 11 of a row from one line of the file, already in the code page and cut
// to 255 characters. Returns false when the line was too long for its closing ";", so that
// its last field was lost.
bool fillRowFromLine(std::string_view datenzeile, TableRow& row);

// Whether a line holds text in a field after the 11th, which fillRowFromLine() leaves unread.
// Empty fields there (a spreadsheet's empty columns) lose nothing and do not count.
bool hasTextAfterElevenFields(std::string_view datenzeile);

// The import: cleans the table, then appends one row per line of the file and selects row 1.
// A file failure raises FileError; the rows appended before it stay.
ImportReport LiesCSVDatei(TableEditor& editor, TextFiles& files, const std::string& path);

// The warning about an import's lost data and the cells still to fill in, empty when there is
// nothing to say.
std::u16string importWarning(const ImportReport& report);

} // namespace jurix
