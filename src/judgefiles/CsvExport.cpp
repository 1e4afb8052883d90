/*
 * Writes the judge table out as CSV and finds the rows whose lines the import would cut. The
 * returned row numbers feed exportWarning, which turns them into the message shown to the user.
 */
#include "judgefiles/CsvExport.h"

#include "RowListText.h"

#include "shared/Characters.h"
#include "shared/Utf8.h"
#include "table/TableCleaning.h"

#include <string_view>

namespace jurix {
namespace {

constexpr std::u16string_view WarningLong =
    u"Die Datei wurde gespeichert. Zeilen mit mehr als 255 Zeichen werden beim nächsten "
    u"Einlesen nach 255 Zeichen abgeschnitten: ";

} // namespace

std::vector<int> writeCsvFile(TableEditor& editor, TextFiles& files, const std::string& path) {
    JudgeTable& table = editor.table();
    cleanAllCells(table);
    // Cleaning comes before writing, so the returned row numbers refer to the table as it stands
    // after blank rows are gone.
    removeBlankRows(editor);

    std::vector<int> longRows;
    const auto writer = files.openForReplacing(path);
    std::string field;
    for (int r = 1; r <= table.lastRow(); ++r) {
        std::size_t lineCharacters = 0;
        for (int c = col::Familienname; c <= col::MWD; ++c) {
            field.clear();
            appendUtf8(table.cell(c, r), field);
            field += ';';
            writer->write(field);
            // Counts characters, not UTF-8 bytes, plus one for the ";", as the import cuts by
            // characters: cells adding up to 250 characters over six fields give 256, which is
            // listed.
            lineCharacters += characterCount(table.cell(c, r)) + 1;
        }
        writer->writeLineEnd();
        if (lineCharacters > LineCharacters) {
            longRows.push_back(r);
        }
    }
    writer->commit();
    return longRows;
}

std::u16string exportWarning(const std::vector<int>& longRows) {
    if (longRows.empty()) {
        return {};
    }
    return std::u16string(WarningLong) + rowListText(longRows);
}

} // namespace jurix
