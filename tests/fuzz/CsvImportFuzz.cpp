// Feeds arbitrary bytes to the CSV import as a file, then exports the table and reads it back:
// nothing may crash, every cell keeps the table's rules, and the export reads back as the same
// table, cell by cell.
// Bytes the import takes for a DSV or Lenex file, whatever the name, go to those readers, which
// fuzz_judge_file and their own harnesses try; here they are passed over.
#include "FuzzJudgeRules.h"
#include "FuzzScratchFile.h"

#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileKind.h"
#include "judgefiles/JudgeFileRefused.h"
#include "platform/LocalTextFiles.h"
#include "table/TableCleaning.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jurix;

// The table's rules, and a gender in every row: the CSV import gives "M" for none.
void checkRules(const JudgeTable& table) {
    JURIX_FUZZ_CHECK(table.dataRowCount() >= 1);
    fuzz::checkTableRules(table);
    for (int r = 1; r <= table.lastRow(); ++r) {
        JURIX_FUZZ_CHECK(!table.cell(col::MWD, r).empty());
    }
}

// The judges of a table, cell by cell, but for the rows named. Blank rows are no judges: the
// export leaves them out, and a table without judges still shows one.
std::vector<std::vector<std::u16string>> judgesOf(const JudgeTable& table,
                                                  const std::vector<int>& leftOut) {
    std::vector<std::vector<std::u16string>> judges;
    for (int r = 1; r <= table.lastRow(); ++r) {
        const TableRow& row = table.row(r);
        if (!isBlankRow(row) && std::find(leftOut.begin(), leftOut.end(), r) == leftOut.end()) {
            judges.emplace_back(row.begin() + col::Familienname, row.end());
        }
    }
    return judges;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& input = fuzz::scratchFile("import.csv");
    const std::string& output = fuzz::scratchFile("export.csv");
    JURIX_FUZZ_CHECK(input != output);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (judgeFileKindOf(input, bytes) != JudgeFileKind::Csv) {
        return 0;
    }
    fuzz::writeScratch(input, data, size);

    LocalTextFiles files;
    TableEditor editor;
    const ImportReport report = appendJudges(editor, readJudgeFile(files, input));
    checkRules(editor.table());
    fuzz::checkReportRows(report, editor.table().lastRow());

    const std::vector<int> longRows = writeCsvFile(editor, files, output);
    TableEditor again;
    try {
        appendJudges(again, readJudgeFile(files, output));
        // What the program saved reads back as it was, every judge and every cell, but for the
        // lines longer than 255 characters, which the import cuts as it always did and the
        // export warns about.
        JURIX_FUZZ_CHECK(judgesOf(again.table(), longRows) == judgesOf(editor.table(), longRows));
    } catch (const JudgeFileRefused&) {
        // The kind goes by the first bytes, whatever the name: an export whose first judge's
        // name begins as another kind's file does ("PK\3\4", "<LENEX", "FORMAT:") is read as
        // that kind and refused. Nothing else may refuse the program's own list.
        JURIX_FUZZ_CHECK(judgeFileKindOf(output, fuzz::readScratch(output)) != JudgeFileKind::Csv);
    }
    checkRules(again.table());
    std::error_code ignored;
    std::filesystem::remove(pathFromUtf8(input), ignored);
    std::filesystem::remove(pathFromUtf8(output), ignored);
    return 0;
}
