#pragma once

#include "platform/TextFile.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The small files kept beside a judge list besides the journal: the check-in's sessions, the
// settings and counted entries of the account of judges owed, the duty plan and its template.
// Each is ";"-separated UTF-8 with the journal's cell rules (CsvCell.h), so an organiser can
// read them in a spreadsheet.
namespace jurix {

using StoredRow = std::vector<std::u16string>;

// What a stored file held: nothing when it does not exist, its rows (empty lines left out),
// or nothing read when a line is no such line or the file is too large.
struct StoredRows {
    bool exists = false;
    bool broken = false;
    std::vector<StoredRow> rows;
};

// Raises FileError when the file exists but cannot be read.
StoredRows readStoredRows(TextFiles& files, const std::string& path);

// The file takes the place of an old one only when it is complete; raises FileError.
void writeStoredRows(TextFiles& files, const std::string& path, std::span<const StoredRow> rows);

// A whole number of 0 to max written in digits only, as writeStoredRows' callers write them
// (numberText).
std::optional<int> storedNumber(std::u16string_view text, int max);

} // namespace jurix
