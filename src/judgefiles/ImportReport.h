#pragma once

#include <string>
#include <vector>

namespace jurix {

// What an import lost or left open, by row. Lines cut at 255 characters (or whose closing ";"
// no longer fitted), characters the code page lacks that were replaced, and fields after the
// 11th: the rows that lost data without a word from the import's own rules. A federation's
// judge file also names the rows that still need a licence number or a gender, which such
// files often lack. Besides, the appended judges the table already held. The window and the
// command-line tool warn once about them.
//
// Rows count from 1: in what readJudgeFile() returns, the file's own rows; in what
// appendJudges() returns, the table's.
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

// The warning about an import's lost data and the cells still to fill in, empty when there is
// nothing to say.
std::u16string importWarning(const ImportReport& report);

} // namespace jurix
