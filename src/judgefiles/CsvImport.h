#pragma once

#include "judgefiles/JudgeFile.h"
#include "platform/TextFile.h"
#include "table/JudgeTable.h"

#include <exception>
#include <string>
#include <string_view>

// The program's own judge lists: ";"-separated lines, UTF-8 or Windows-1252, one judge a line.
namespace jurix {

// Whether a line's raw bytes count as UTF-8: at least one byte from 0x80, and from the first
// such byte on only complete UTF-8 sequences (the lead byte 0xED takes any two following bytes).
bool isUtf8Line(std::string_view bytes);

// The first pass: takes the lines (their first 255 characters) until one counts as UTF-8.
bool isUtf8Text(std::string_view bytes);

// Fills columns 1 to 11 of a row from one line of the file, decoded and cut to 255 characters.
// Returns false when the line was too long for its closing ";", so that its last field was
// lost.
bool fillRowFromLine(std::u16string_view line, TableRow& row);

// Whether a line holds text in a field after the 11th, which fillRowFromLine() leaves unread.
// Empty fields there (a spreadsheet's empty columns) lose nothing and do not count.
bool hasTextAfterElevenFields(std::u16string_view line);

// One row per line of the file's bytes, at least one. When reading the file failed part-way
// (`failure`), the rows are those of the lines read whole before it, none when there were
// none, and the failure comes back in the content.
JudgeFileContent readCsvBytes(std::string_view bytes, std::exception_ptr failure = nullptr);

} // namespace jurix
