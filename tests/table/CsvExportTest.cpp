/*
 * Tests the CSV export SchreibeCSVDatei against real files and against a failing writer. Cells go
 * out as UTF-8 separated by semicolons, each line ending in a semicolon and CRLF, with blank rows
 * left out. The export also cleans the table it writes from. LiesCSVDatei reads its output back
 * unchanged, except where a cell holds a semicolon, which is written unquoted. When writing fails,
 * the error reaches the caller and the file is not committed.
 */
#include "../shared/TempFolder.h"
#include "TableTestSupport.h"

#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"
#include "table/CsvExport.h"
#include "table/CsvImport.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace jurix {
namespace {

using Cells = std::vector<std::u16string>;

// Gives an editor holding the given rows; a row may list fewer cells than the table has columns.
TableEditor editorOf(std::initializer_list<std::vector<std::u16string>> rows) {
    TableEditor editor;
    editor.table() = test::tableOf(rows);
    return editor;
}

TEST(CsvExport, WritesCellsWithSemicolonsAndCRLFInUTF8) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    TableEditor editor = editorOf({{u" Müller ", u"Eva", u"SV Süd", u"7", u"70", u"ja", u"nein",
                                    u"nein", u"nein", u"nein", u"W"},
                                   {u"", u"", u"", u"", u""},
                                   {u"Adam", u"", u"", u"", u"", u"ja"}});
    LocalTextFiles files;
    SchreibeCSVDatei(editor, files, path);
    // The blank second row is dropped and the blanks around Müller are trimmed. The columns
    // missing from the third row come out as nein and M.
    EXPECT_EQ(test::readBytes(path), "M\xC3\xBCller;Eva;SV S\xC3\xBC"
                                     "d;7;70;ja;nein;nein;nein;"
                                     "nein;W;\r\n"
                                     "Adam;;;;;ja;nein;nein;nein;nein;M;\r\n");
    // The cleaning stays in the table.
    EXPECT_EQ(editor.table().dataRowCount(), 2);
    EXPECT_EQ(editor.table().cell(col::Familienname, 1), u"Müller");
}

TEST(CsvExport, ReadsBackAsTheSameRows) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    TableEditor editor = editorOf(
        {{u"Krüger", u"Jürgen", u"TSV Weiß", u"2", u"21", u"ja", u"ja", u"ja", u"ja", u"nein",
          u"D"},
         {u"Adam", u"Ida", u"SV €", u"", u"x", u"nein", u"nein", u"nein", u"nein", u"ja", u"W"}});
    LocalTextFiles files;
    SchreibeCSVDatei(editor, files, path);
    TableEditor reread;
    const ImportReport report = LiesCSVDatei(reread, files, path);
    EXPECT_TRUE(report.empty());
    ASSERT_EQ(reread.table().dataRowCount(), 2);
    EXPECT_EQ(test::cellsOf(reread.table(), 1), test::cellsOf(editor.table(), 1));
    EXPECT_EQ(test::cellsOf(reread.table(), 2), test::cellsOf(editor.table(), 2));
}

TEST(CsvExport, ASemicolonInACellShiftsTheFieldsWhenReadBack) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    TableEditor editor = editorOf({{u"A;B", u"C", u"D"}});
    LocalTextFiles files;
    SchreibeCSVDatei(editor, files, path);
    TableEditor reread;
    // Each semicolon ends a field on reading, so "A;B" becomes two cells and C moves to the third.
    LiesCSVDatei(reread, files, path);
    EXPECT_EQ(test::cellsOf(reread.table(), 1)[0], u"A");
    EXPECT_EQ(test::cellsOf(reread.table(), 1)[1], u"B");
    EXPECT_EQ(test::cellsOf(reread.table(), 1)[2], u"C");
}

TEST(CsvExport, AllBlankRowsGiveAnEmptyFileAndNoDataRow) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    // Old content shows that the file is replaced, not appended to.
    test::writeBytes(path, "alt\r\n");
    TableEditor editor = editorOf({{u" "}, {}});
    LocalTextFiles files;
    SchreibeCSVDatei(editor, files, path);
    EXPECT_EQ(test::readBytes(path), "");
    // Both blank rows are removed from the table too, so a row count of 1 means no data row
    // remains. The editor then asks for focus at the end.
    EXPECT_EQ(editor.table().rowCount(), 1);
    EXPECT_EQ(editor.takeFocusRequest(), FocusRequest::Ende);
}

// Files whose writing fails after a few fields, as a full disk would.
class FailingFiles final : public TextFiles {
public:
    std::unique_ptr<LineReader> openForReading(const std::string& path) override {
        return m_local.openForReading(path);
    }
    std::unique_ptr<LineWriter> openForReplacing(const std::string&) override {
        // Each opened writer reports its commit through the committed flag, which it holds by
        // reference.
        return std::make_unique<Writer>(committed);
    }
    bool committed = false;

private:
    class Writer final : public LineWriter {
    public:
        explicit Writer(bool& committed) : m_committed(committed) {}
        void write(std::string_view) override {
            // The first three calls succeed and the fourth throws ENOSPC, so the failure comes
            // part way through the file.
            if (++m_writes > 3) {
                throw FileError(ENOSPC);
            }
        }
        void writeLineEnd() override {}
        void commit() override { m_committed = true; }

    private:
        bool& m_committed;
        int m_writes = 0;
    };
    LocalTextFiles m_local;
};

TEST(CsvExport, AFailureIsRaisedAndNothingIsCommitted) {
    TableEditor editor = editorOf({{u"A", u"B"}});
    FailingFiles files;
    try {
        SchreibeCSVDatei(editor, files, "egal.csv");
        FAIL();
    } catch (const FileError& error) {
        // ENOSPC is reported with the German message for a full disk.
        EXPECT_STREQ(error.what(), "Festplatte voll");
    }
    // The export must not commit after the throw, so nothing half-written is committed.
    EXPECT_FALSE(files.committed);
}

} // namespace
} // namespace jurix
