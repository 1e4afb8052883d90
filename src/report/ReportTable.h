#pragma once

#include <string>
#include <vector>

// A report as the check-in, the account of judges owed and the duty plan write it: printed on
// A4 for people, and as a CSV file for programs and spreadsheets.
namespace jurix {

// One table: the CSV file's, or one of the printout's.
struct ReportTable {
    // In a printout the heading over the table; the CSV file has none.
    std::u16string title;
    std::vector<std::u16string> columns;
    std::vector<std::vector<std::u16string>> rows;
    // How the printout sets the table: the columns of numbers and amounts, right-aligned so that
    // their digits stand under each other, and the rows that sum up the rows above them, set
    // apart. The CSV file takes neither.
    std::vector<std::size_t> numberColumns;
    std::vector<std::size_t> sumRows;

    bool isNumberColumn(std::size_t column) const;
    bool isSumRow(std::size_t row) const;
};

// A report in the two forms it is saved in. They differ where people and programs want
// different things: the printout sets a report's parts apart, while a program reading the CSV
// file relies on its columns and rows staying as they are.
struct Report {
    std::u16string title;
    // Printed one below the other.
    std::vector<ReportTable> tables;
    // Sentences printed below the last table, such as the rule a sum follows.
    std::vector<std::u16string> notes;
    ReportTable csv;
};

// The table as ";"-separated UTF-8 with a header line; cells that a spreadsheet would take for
// a formula get a leading apostrophe.
std::string reportCsv(const ReportTable& table);

} // namespace jurix
