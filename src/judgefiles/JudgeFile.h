#pragma once

#include "JudgeEntry.h"

#include "judgefiles/CsvImport.h"
#include "judgefiles/JudgeFileKind.h"
#include "platform/TextFile.h"
#include "table/TableEditor.h"

#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The import of a judge file of any kind, chosen by its name and, for names that promise
// nothing, by its content: DSV-Standard (*.dsv6, *.dsv7, *.dsv8, or a first element
// "FORMAT:"), Lenex (*.lef, *.lxf), else the program's own CSV (LiesCSVDatei, unchanged). The
// window and the command-line tool both import through it.
//
// A DSV or Lenex file is read whole before the table is touched: a file failure raises
// FileError, a file that cannot be taken JudgeFileRefused, and either way the table stays as
// it was.
ImportReport LiesKampfrichterDatei(TableEditor& editor, TextFiles& files, const std::string& path);

// The judges of a whole DSV or Lenex file (zipped or not) of the given kind, not yet converted
// for the table. Raises JudgeFileRefused for a file that cannot be taken.
std::vector<JudgeEntry> judgesOfFile(JudgeFileKind kind, std::string_view bytes);

} // namespace jurix
