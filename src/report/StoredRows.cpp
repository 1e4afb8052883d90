/*
 * Reads and writes the small semicolon-separated files through TextFiles, with cells encoded and
 * decoded by the CSV cell rules. Reading caps the size, skips empty lines and drops every row once
 * any line fails to decode, so callers get either all rows or broken. Writing commits the
 * replacement file only after all rows.
 */
#include "StoredRows.h"

#include "CsvCell.h"

#include "shared/Digits.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

namespace jurix {

namespace {

// Far beyond what a meet's clubs and sessions fill: a larger file is no file of ours.
constexpr std::size_t StoredFileLimit = 16u * 1024u * 1024u;

} // namespace

StoredRows readStoredRows(TextFiles& files, const std::string& path) {
    StoredRows stored;
    const std::optional<std::string> bytes = readIfExists(files, path, StoredFileLimit);
    if (!bytes) {
        return stored;
    }
    stored.exists = true;
    // A read longer than the limit counts as broken, and no line is parsed.
    if (bytes->size() > StoredFileLimit) {
        stored.broken = true;
        return stored;
    }
    LineReader reader(withoutByteOrderMark(*bytes));
    std::string line;
    while (!reader.atEnd()) {
        reader.readLine(line, StoredFileLimit);
        if (line.empty()) {
            continue;
        }
        std::optional<StoredRow> cells = decodeCsvLine(line);
        if (!cells) {
            stored.broken = true;
            stored.rows.clear();
            return stored;
        }
        stored.rows.push_back(std::move(*cells));
    }
    return stored;
}

void writeStoredRows(TextFiles& files, const std::string& path, std::span<const StoredRow> rows) {
    const std::unique_ptr<LineWriter> writer = files.openForReplacing(path);
    for (const StoredRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                writer->write(";");
            }
            writer->write(encodeCsvCell(row[i]));
        }
        writer->writeLineEnd();
    }
    writer->commit();
}

std::optional<int> storedNumber(std::u16string_view text, int max) {
    // With max 999, "1000" is rejected here even though it parsed as digits.
    const std::optional<int> value = digitsValue(text, 9);
    if (!value || *value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace jurix
