#pragma once

#include "platform/TextFile.h"
#include "table/TableEditor.h"

#include <string>

namespace jurix {

// The export: trims every cell and removes the blank rows, then writes one line per data row,
// every cell in UTF-8 followed by ";", each line ended by CR LF, without a byte-order mark. The
// file replaces the old one only when it is complete: on a failure FileError is raised and the
// old file is untouched (the cleaning of the table has happened and stays).
void SchreibeCSVDatei(TableEditor& editor, TextFiles& files, const std::string& path);

} // namespace jurix
