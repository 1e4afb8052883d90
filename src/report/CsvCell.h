#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One cell of the journal and of the CSV reports. A scanned code is outside input, and organisers
// open both files in spreadsheet programs, so a cell is written such that no spreadsheet runs it
// and reading it gives back exactly what was written:
//   - control characters and the backslash become "\n", "\r", "\t", "\\" or "\xHH";
//   - a cell that begins with = + - @ (a formula) or with the apostrophe gets an apostrophe in
//     front, which spreadsheets take as "text" and hide;
//   - a cell with ";" or a quote is quoted, its quotes doubled.
namespace jurix {

std::string encodeCsvCell(std::u16string_view text);

// The cells of a line as encodeCsvCell wrote them, decoded; nothing when the line is not such
// a line (an open quote, a stray quote, a broken escape).
std::optional<std::vector<std::u16string>> decodeCsvLine(std::string_view line);

} // namespace jurix
