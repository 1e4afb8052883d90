#pragma once

#include "table/TableEditor.h"

#include <span>
#include <string>

namespace jurix::cli {

// Reads IN.csv (or a DSV or Lenex file of judges; "-" is standard input) as the desktop
// program imports it right after start, so the table holds the file's rows. The import's warning
// goes to standard error; a file failure raises FileError, which names the file, and a file that
// cannot be taken raises an error with the file's name.
TableEditor loadTable(const std::string& path);

// The one positional argument IN.csv of a command that takes nothing else but the given flag.
std::string inputPath(std::span<char* const> args);

} // namespace jurix::cli
