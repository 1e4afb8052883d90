#pragma once

#include <array>
#include <string>
#include <vector>

namespace jurix {

// What an import lost or left open, by row. Lines cut at 255 characters (or whose closing ";"
// no longer fitted), bytes of a UTF-8 file that are no UTF-8, and fields after the 11th: the
// rows that lost data without a word from the import's own rules. A federation's judge file
// also names every cell the print run would refuse as it came (such files often lack licence
// numbers, genders, club IDs and qualifications), club IDs of only zeros, and where a DSV file
// breaks off. Besides, the appended judges the table already held. The window and the
// command-line tool warn once about them all, so the user learns at once what to fill in.
//
// Rows count from 1: in what readJudgeFile() returns, the file's own rows; in what
// appendJudges() returns, the table's.
struct ImportReport {
    std::vector<int> cutRows;
    // Lines of a file read as UTF-8 that held bytes which are no UTF-8, each decoded to the
    // replacement character U+FFFD: a line saved in another encoding among UTF-8 ones.
    std::vector<int> malformedRows;
    // Lines with text after the 11th field, which the table has no column for: often two judges
    // run together because a line ended in a lone carriage return.
    std::vector<int> extraFieldRows;
    // A DSV file without its end mark: the last line it ends whole (0 when it does not break
    // off), and whether a broken line after it was left out.
    int incompleteAfterLine = 0;
    bool brokenLineLeftOut = false;
    std::vector<int> missingFamilyNameRows;
    std::vector<int> missingGivenNameRows;
    std::vector<int> missingClubRows;
    std::vector<int> missingClubIdRows;
    std::vector<int> missingLicenceRows;
    std::vector<int> noQualificationRows;
    std::vector<int> missingGenderRows;
    std::vector<int> zeroClubIdRows;
    std::vector<int> repeatedRows;

    // Every list of row numbers above, so that a new one cannot be forgotten where all count.
    std::array<const std::vector<int>*, 12> rowLists() const;
    std::array<std::vector<int>*, 12> rowLists();

    bool empty() const;
    // Moves every row number by `offset`, as the file's rows become the table's.
    void shiftRows(int offset);
};

// The warning about an import's lost data and the cells still to fill in, empty when there is
// nothing to say.
std::u16string importWarning(const ImportReport& report);

} // namespace jurix
