// Feeds arbitrary bytes to the CSV import as a file, then exports the table and reads it back:
// nothing may crash, every cell keeps the table's rules, and the export reads back as the same
// table, cell by cell.
// Bytes the import takes for a DSV or Lenex file, whatever the name, go to those readers, which
// fuzz_judge_file and their own harnesses try; here they are passed over.
#include "FuzzJudgeRules.h"
#include "FuzzScratchFile.h"

#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileKind.h"
#include "platform/LocalTextFiles.h"

#include <filesystem>
#include <string>
#include <string_view>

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

    fuzz::checkSavedListReadsBack(editor, files, output);
    std::error_code ignored;
    std::filesystem::remove(pathFromUtf8(input), ignored);
    std::filesystem::remove(pathFromUtf8(output), ignored);
    return 0;
}
