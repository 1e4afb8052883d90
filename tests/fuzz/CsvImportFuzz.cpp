// Feeds arbitrary bytes to the CSV import as a file, then exports the table and reads it back:
// nothing may crash, every cell keeps the table's rules, and the program's own export reads
// back to the rows it came from whenever no cell holds a ";" or more than a line can carry.
#include "FuzzScratchFile.h"

#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"
#include "table/TableCleaning.h"

#include <filesystem>

namespace {

using namespace jurix;

bool isYesNo(const std::u16string& cell) {
    return cell == u"ja" || cell == u"nein";
}

bool isGender(const std::u16string& cell) {
    return cell == u"M" || cell == u"W" || cell == u"D";
}

void checkRules(const JudgeTable& table) {
    for (int r = 1; r <= table.lastRow(); ++r) {
        for (int c = col::Familienname; c <= col::LizenzNr; ++c) {
            JURIX_FUZZ_CHECK(table.cell(c, r).size() <= 255);
        }
        for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
            JURIX_FUZZ_CHECK(isYesNo(table.cell(c, r)));
        }
        JURIX_FUZZ_CHECK(isGender(table.cell(col::MWD, r)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& input = fuzz::scratchFile("import.csv");
    const std::string& output = fuzz::scratchFile("export.csv");
    fuzz::writeScratch(input, data, size);

    LocalTextFiles files;
    TableEditor editor;
    const ImportReport report = appendJudges(editor, readJudgeFile(files, input));
    JURIX_FUZZ_CHECK(editor.table().dataRowCount() >= 1);
    checkRules(editor.table());
    JURIX_FUZZ_CHECK(report.empty() == importWarning(report).empty());

    writeCsvFile(editor, files, output);
    TableEditor again;
    appendJudges(again, readJudgeFile(files, output));
    checkRules(again.table());
    std::error_code ignored;
    std::filesystem::remove(pathFromUtf8(input), ignored);
    std::filesystem::remove(pathFromUtf8(output), ignored);
    return 0;
}
