/*
 * Writes the judge table to a CSV file once it has been cleaned, turning each cell to UTF-8 as it
 * goes; the writer replaces the file only when commit is reached.
 */
#include "table/CsvExport.h"

#include "shared/Utf8.h"
#include "table/TableCleaning.h"

namespace jurix {

void SchreibeCSVDatei(TableEditor& editor, TextFiles& files, const std::string& path) {
    JudgeTable& table = editor.table();
    Loesche_AEBlancs_in_Tabelle(table);
    LoescheLeerzeilen(editor);

    const auto writer = files.openForReplacing(path);
    std::string field;
    // Starts at 1 so the header row is never written, and starts at Familienname so the numbering
    // column is left out.
    for (int r = 1; r <= table.lastRow(); ++r) {
        for (int c = col::Familienname; c <= col::MWD; ++c) {
            field.clear();
            appendUtf8(table.cell(c, r), field);
            field += ';';
            writer->write(field);
        }
        writer->writeLineEnd();
    }
    writer->commit();
}

} // namespace jurix
