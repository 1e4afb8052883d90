#pragma once

#include "judgefiles/ImportReport.h"
#include "platform/TextFile.h"
#include "table/JudgeTable.h"
#include "table/TableEditor.h"

#include <exception>
#include <string>
#include <vector>

// The one road by which a judge file reaches the table: readJudgeFile() takes the file,
// whatever its kind, and returns its rows; appendJudges() puts them into the table. The window,
// the command-line tool and the tests all go this way.
namespace jurix {

// A judge file read whole, ready for the table: one row per judge in the file's order (cells 1
// to 11; the number column is filled in when the row joins the table), and what reading it
// lost or left open, by the file's own row numbers.
struct JudgeFileContent {
    std::vector<TableRow> rows;
    ImportReport report;
    // A CSV file is taken line by line: when reading fails part-way, the lines before the
    // failure are kept and join the table, and the failure is raised once they have.
    std::exception_ptr failure;
};

// Reads a judge file of any kind, once from front to back (so also a pipe, a FIFO, standard
// input), at most 100 MB. Its kind is decided by its first bytes (judgeFileKindOf): a Lenex
// file zipped or not, a DSV-Standard file, else the program's own CSV list. A CSV file gives
// one row per line by the CSV rules; a DSV or Lenex file gives one row per person, with all his
// qualifications.
//
// A file that cannot be opened raises FileError, one larger than 100 MB JudgeFileRefused. A DSV
// or Lenex file is taken whole: a failure while reading raises FileError, a file that cannot
// be taken (broken, of another kind, without judges) JudgeFileRefused. A CSV file's failures
// come back in `failure`.
JudgeFileContent readJudgeFile(TextFiles& files, const std::string& path);

// Puts a judge file's rows into the table: trims every cell and removes the blank rows, appends
// the file's rows after the rows kept, then selects row 1 and shows it, with the focus on the
// table. The report gives the table's row numbers and names the judges the table already held.
// A failure the reading kept is raised after the rows are in, before row 1 is selected.
ImportReport appendJudges(TableEditor& editor, JudgeFileContent content);

// One judge joining the list, as the check-in takes in a judge the list lacked: the fresh row
// a new list starts with takes him, else he gets a row of his own at the end; a row of data is
// never touched. Returns his row.
int appendJudge(JudgeTable& table, TableRow cells);

} // namespace jurix
