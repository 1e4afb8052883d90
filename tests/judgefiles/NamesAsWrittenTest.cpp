/*
 * Tests that judge names with any letters survive a UTF-8 CSV import without warnings, and that
 * writeCsvFile exports them so that the export matches the fixture byte for byte and reimports to
 * the same rows.
 */
#include "JudgeRows.h"
#include "TempFolder.h"
#include "WrittenNames.h"

#include "judgefiles/CsvExport.h"
#include "platform/LocalTextFiles.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

const std::string Fixture = std::string(JURIX_FIXTURES) + "/namen_wie_geschrieben.csv";

TEST(NamesAsWritten, AUTF8ListGivesEveryLetterWithoutAWarning) {
    LocalTextFiles files;
    TableEditor editor;
    // The import's rows are compared with the rows WrittenNames.h expects.
    const ImportReport report = appendJudges(editor, readJudgeFile(files, Fixture));
    EXPECT_EQ(test::rowsOf(editor.table()), test::writtenNameRows());
    // An empty report means no row was cut or repeated, so importWarning gives no text.
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(importWarning(report), u"");
}

TEST(NamesAsWritten, TheExportWritesThemAsTheyStandAndReadsThemBack) {
    TableEditor editor;
    editor.table() = test::writtenNamesTable();
    test::TempFolder folder;
    const std::string path = folder.file("aus.csv");
    LocalTextFiles files;
    EXPECT_TRUE(writeCsvFile(editor, files, path).empty());
    // Byte for byte the fixture: UTF-8, every field followed by ";", CR LF.
    EXPECT_EQ(test::readBytes(path), test::readBytes(Fixture));

    TableEditor reread;
    // A fresh editor, so the reread rows count as new and none is reported as repeated.
    EXPECT_TRUE(appendJudges(reread, readJudgeFile(files, path)).empty());
    EXPECT_EQ(test::rowsOf(reread.table()), test::writtenNameRows());
}

} // namespace
} // namespace jurix
