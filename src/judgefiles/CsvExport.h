#pragma once

#include "platform/TextFile.h"
#include "table/TableEditor.h"

#include <string>
#include <vector>

namespace jurix {

// The export: trims every cell and removes the blank rows, then writes one line per data row,
// every cell in UTF-8 followed by ";", each line ended by CR LF, without a byte-order mark. The
// file replaces the old one only when it is complete: on a failure FileError is raised and the
// old file is untouched (the cleaning of the table has happened and stays). Returns the rows
// whose lines the import will cut when the file is read again.
std::vector<int> writeCsvFile(TableEditor& editor, TextFiles& files, const std::string& path);

// The warning about lines longer than the import reads, empty when there are none.
std::u16string exportWarning(const std::vector<int>& longRows);

} // namespace jurix
