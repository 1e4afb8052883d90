#pragma once

#include <string_view>
#include <vector>

namespace jurix::cli {

// The table rows of a --rows value such as "3,7-9": ascending, each once. Raises UsageError for
// anything else than numbers from 1 and ranges of them, separated by commas.
std::vector<int> parseRows(std::string_view text);

// Raises UsageError when a row lies beyond the table's last row.
void checkRowsExist(const std::vector<int>& rows, int rowCount);

} // namespace jurix::cli
