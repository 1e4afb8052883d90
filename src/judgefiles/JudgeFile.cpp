#include "judgefiles/JudgeFile.h"

#include "CsvImport.h"
#include "FederationFile.h"
#include "FileBytes.h"
#include "RepeatedJudges.h"

#include "judgefiles/JudgeFileKind.h"
#include "shared/FileError.h"
#include "table/TableCleaning.h"

#include <utility>

namespace jurix {
namespace {

void appendRow(JudgeTable& table, TableRow& cells) {
    table.appendNewRow();
    JudgeTable::moveCells(table.row(table.lastRow()), cells);
}

} // namespace

JudgeFileContent readJudgeFile(TextFiles& files, const std::string& path) {
    // Once, front to back, so that a pipe or standard input loses nothing to the kind's test.
    InputBytes input;
    try {
        input = readInput(files, path);
    } catch (const FileError&) {
        // A CSV list was always read after the table was cleaned: one that cannot be opened
        // still leaves the table cleaned.
        if (judgeFileKindOfName(path) != JudgeFileKind::Csv) {
            throw;
        }
        JudgeFileContent content;
        content.failure = std::current_exception();
        return content;
    }
    const JudgeFileKind kind = judgeFileKindOf(path, input.bytes);
    if (kind == JudgeFileKind::Csv) {
        return readCsvBytes(input.bytes, input.failure);
    }
    // A federation's file is taken whole or not at all.
    if (input.failure) {
        std::rethrow_exception(input.failure);
    }
    return contentOfFederationFile(kind, input.bytes);
}

int appendJudge(JudgeTable& table, TableRow cells) {
    if (table.dataRowCount() > 0 && isBlankRow(table.row(table.lastRow()))) {
        JudgeTable::moveCells(table.row(table.lastRow()), cells);
    } else {
        appendRow(table, cells);
    }
    return table.lastRow();
}

ImportReport appendJudges(TableEditor& editor, JudgeFileContent content) {
    JudgeTable& table = editor.table();
    cleanAllCells(table);
    removeBlankRows(editor);
    const int firstNew = table.lastRow() + 1;
    for (TableRow& cells : content.rows) {
        appendRow(table, cells);
    }
    if (content.failure) {
        std::rethrow_exception(content.failure);
    }

    ImportReport report = std::move(content.report);
    report.shiftRows(firstNew - 1);
    report.repeatedRows = repeatedJudges(table, firstNew);

    TableView& view = editor.view();
    view.topRow = 1;
    view.currentColumn = 1;
    view.currentRow = 1;
    editor.rememberCell(1, 1);
    view.focus = FocusRequest::Table;
    return report;
}

} // namespace jurix
