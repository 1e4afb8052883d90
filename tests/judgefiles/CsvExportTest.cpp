#include "JudgeRows.h"
#include "TableTestSupport.h"
#include "TempFolder.h"

#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeEntryRows.h"
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace jurix {
namespace {

using Cells = std::vector<std::u16string>;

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
    writeCsvFile(editor, files, path);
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
    writeCsvFile(editor, files, path);
    TableEditor reread;
    const ImportReport report = appendJudges(reread, readJudgeFile(files, path));
    EXPECT_TRUE(report.empty());
    ASSERT_EQ(reread.table().dataRowCount(), 2);
    EXPECT_EQ(test::cellsOf(reread.table(), 1), test::cellsOf(editor.table(), 1));
    EXPECT_EQ(test::cellsOf(reread.table(), 2), test::cellsOf(editor.table(), 2));
}

// The file knows no quoting: a ";" within a cell would be one more field, a line break one more
// line, and a byte-order mark at the file's start is taken for the file's own. Typed into a cell
// or brought by a federation's file (a Lenex name may hold "&#10;"), each would move the club
// into the club number and so on, or lose a letter, when the list is read again.
TEST(CsvExport, WhatTheFileCannotCarryIsWrittenSoThatEveryFieldReadsBack) {
    const std::vector<JudgeEntry> judges = {
        {.familienname = u"\uFEFFKrüger",
         .vorname = u"Jürgen",
         .verein = u"SV Blau;Weiß",
         .vereinsId = u"2",
         .lizenzNr = u"21;22",
         .mwd = u"M",
         .qualifications = qualification::WKR},
        {.familienname = u"Brand\nstätter",
         .vorname = u"Eva\r\nMaria",
         .verein = u"SV Süd\r",
         .vereinsId = u"",
         .lizenzNr = u"K\tR",
         .mwd = u"W"},
    };
    TableEditor editor;
    appendJudges(editor, contentOfJudges(judges));

    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    LocalTextFiles files;
    writeCsvFile(editor, files, path);
    EXPECT_EQ(test::readBytes(path),
              "Kr\xC3\xBCger;J\xC3\xBCrgen;SV Blau,Wei\xC3\x9F;2;21,22;ja;nein;"
              "nein;nein;nein;M;\r\n"
              "Brand st\xC3\xA4tter;Eva Maria;SV S\xC3\xBC"
              "d;;K\tR;nein;nein;nein;nein;nein;W;\r\n");
    // The table shows what the file holds, and the file reads back as the table.
    EXPECT_EQ(editor.table().cell(col::Verein, 1), u"SV Blau,Weiß");
    TableEditor reread;
    appendJudges(reread, readJudgeFile(files, path));
    EXPECT_EQ(test::rowsOf(reread.table()), test::rowsOf(editor.table()));
}

TEST(CsvExport, LongLinesWithUmlautsReadBackOrAreNamed) {
    // After the family name the line holds 46 more characters.
    struct Case {
        int plain;   // "x" at the start of the family name
        int umlauts; // "ä" after them, two bytes each in the file
        bool whole;  // the line holds at most 255 characters
    };
    const Case cases[] = {
        {140, 60, true},  // 246 characters, 307 bytes: byte 255 inside an "ä"
        {141, 60, true},  // byte 255 right after an "ä"
        {9, 190, true},   // 436 bytes, 245 characters
        {149, 60, true},  // exactly 255 characters
        {150, 60, false}, // 256 characters: the import cuts the last ";"
        {0, 250, false},  // the cut falls into the given name
    };
    LocalTextFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plain << " x, " << c.umlauts << " umlauts");
        const std::u16string family = std::u16string(static_cast<std::size_t>(c.plain), u'x') +
                                      std::u16string(static_cast<std::size_t>(c.umlauts), u'ä');
        TableEditor editor = editorOf({{family, u"Jürgen", u"SV", u"4711", u"KR-1", u"ja", u"nein",
                                        u"nein", u"nein", u"nein", u"W"}});
        test::TempFolder folder;
        const std::string path = folder.file("out.csv");
        const std::vector<int> longRows = writeCsvFile(editor, files, path);
        EXPECT_EQ(longRows, c.whole ? std::vector<int>{} : std::vector<int>{1});
        EXPECT_EQ(exportWarning(longRows).empty(), c.whole);

        TableEditor reread;
        const ImportReport report = appendJudges(reread, readJudgeFile(files, path));
        ASSERT_EQ(reread.table().dataRowCount(), 1);
        // Every field before the cut stays.
        EXPECT_EQ(reread.table().cell(col::Familienname, 1), family);
        if (c.whole) {
            EXPECT_TRUE(report.empty());
            EXPECT_EQ(test::cellsOf(reread.table(), 1), test::cellsOf(editor.table(), 1));
        } else {
            EXPECT_EQ(report.cutRows, std::vector<int>{1});
        }
    }
}

TEST(CsvExport, AllBlankRowsGiveAnEmptyFileAndNoDataRow) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    test::writeBytes(path, "alt\r\n");
    TableEditor editor = editorOf({{u" "}, {}});
    LocalTextFiles files;
    writeCsvFile(editor, files, path);
    EXPECT_EQ(test::readBytes(path), "");
    EXPECT_EQ(editor.table().rowCount(), 1);
    EXPECT_EQ(editor.takeFocusRequest(), FocusRequest::EndButton);
}

// Files whose writing fails after a few fields, as a full disk would.
class FailingFiles final : public TextFiles {
public:
    std::unique_ptr<ByteStream> openForReading(const std::string& path) override {
        return m_local.openForReading(path);
    }
    std::unique_ptr<LineWriter> openForReplacing(const std::string&) override {
        return std::make_unique<Writer>(committed);
    }
    bool committed = false;

private:
    class Writer final : public LineWriter {
    public:
        explicit Writer(bool& committed) : m_committed(committed) {}
        void write(std::string_view) override {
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
        writeCsvFile(editor, files, "egal.csv");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "Festplatte voll");
    }
    EXPECT_FALSE(files.committed);
}

} // namespace
} // namespace jurix
