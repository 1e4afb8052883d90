#include "PipeFiles.h"
#include "TableTestSupport.h"
#include "TempFolder.h"

#include "judgefiles/CsvImport.h"
#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace jurix {
namespace {

using Cells = std::vector<std::u16string>;

const std::string Fixtures = JURIX_FIXTURES;

// Imports the bytes right after start, as the desktop program does.
TableEditor importBytes(std::string_view bytes, ImportReport* report = nullptr) {
    test::TempFolder folder;
    const std::string path = folder.file("in.csv");
    test::writeBytes(path, bytes);
    TableEditor editor;
    LocalTextFiles files;
    const ImportReport result = appendJudges(editor, readJudgeFile(files, path));
    if (report != nullptr) {
        *report = result;
    }
    return editor;
}

Cells importLine(std::string_view line) {
    return test::cellsOf(importBytes(line).table(), 1);
}

TEST(CsvImport, UTF8TestOfALine) {
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"Meier;Anna", false},
        {"M\xC3\xBCller", true},
        {"M\xFCller", false},
        {"\xC3\xBC\xFC", false}, // valid, then a stray byte
        {"a\xC3", false},        // a unit cut off by the end of the line
        {"\xC2\x80 \xDF\xBF", true},
        {"\xC1\xBF", false}, // overlong lead byte
        {"\xE0\xA0\x80", true},
        {"\xE0\x9F\x80", false},
        {"\xED\xA0\x80", true}, // an encoded surrogate passes the loose 0xED rule
        {"\xEF\xBB\xBF"
         "abc",
         true}, // a byte-order mark
        {"\xF0\x90\x80\x80", true},
        {"\xF0\x8F\x80\x80", false},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
    };
    for (const auto& [bytes, utf8] : cases) {
        EXPECT_EQ(isUtf8Line(bytes), utf8) << bytes;
    }
}

TEST(CsvImport, ExampleLines) {
    LocalTextFiles files;
    TableEditor editor;
    appendJudges(editor, readJudgeFile(files, Fixtures + "/beispielzeilen.csv"));
    const JudgeTable& table = editor.table();
    ASSERT_EQ(table.dataRowCount(), 3);
    EXPECT_EQ(test::cellsOf(table, 1), (Cells{u"Meier", u"Anna", u"SV Nord", u"123", u"456", u"ja",
                                              u"nein", u"ja", u"nein", u"ja", u"W"}));
    EXPECT_EQ(test::cellsOf(table, 2), (Cells{u"Meier", u"Anna", u"", u"", u"", u"nein", u"nein",
                                              u"nein", u"nein", u"nein", u"M"}));
    EXPECT_EQ(test::cellsOf(table, 3), (Cells{u"Meier", u"Anna", u"SV Nord", u"123", u"456", u"ja",
                                              u"ja", u"ja", u"ja", u"ja", u"D"}));
}

TEST(CsvImport, FieldRules) {
    struct Case {
        std::string line;
        Cells cells;
    };
    const Case cases[] = {
        // Only the ends of the whole line are trimmed; blanks around fields stay.
        {"  Meier ; Anna ;SV;1;2;ja;ja;ja;ja;ja;W  ",
         {u"Meier ", u" Anna ", u"SV", u"1", u"2", u"ja", u"ja", u"ja", u"ja", u"ja", u"W"}},
        // Ten blanks, then ja: only the first ten characters count.
        {"A;B;C;1;2;          ja;xjax;JA-Sager;Nein;ja;d",
         {u"A", u"B", u"C", u"1", u"2", u"nein", u"ja", u"ja", u"nein", u"ja", u"D"}},
        {"A;B;C;1;2;ja;ja;ja;ja;ja; W",
         {u"A", u"B", u"C", u"1", u"2", u"ja", u"ja", u"ja", u"ja", u"ja", u"M"}},
        {"A;B;C;1;2;ja;ja;ja;ja;ja;Weiblich;",
         {u"A", u"B", u"C", u"1", u"2", u"ja", u"ja", u"ja", u"ja", u"ja", u"W"}},
        {"\"A\";B",
         {u"\"A\"", u"B", u"", u"", u"", u"nein", u"nein", u"nein", u"nein", u"nein", u"M"}},
        {"Familienname;Vorname;Verein;Vereins-ID;Lizenz-Nr;WKR;ST;AW;SCH;FW;MWD",
         {u"Familienname", u"Vorname", u"Verein", u"Vereins-ID", u"Lizenz-Nr", u"nein", u"nein",
          u"nein", u"nein", u"nein", u"M"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(importLine(c.line), c.cells) << c.line;
    }
}

TEST(CsvImport, EncodingIsDecidedByAnyLineAndUsedForAll) {
    LocalTextFiles files;
    for (const char* name : {"/utf8_letzte_zeile.csv", "/ansi_umlaute.csv"}) {
        TableEditor editor;
        const ImportReport report = appendJudges(editor, readJudgeFile(files, Fixtures + name));
        const JudgeTable& table = editor.table();
        ASSERT_EQ(table.dataRowCount(), 4) << name;
        EXPECT_EQ(table.cell(col::Familienname, 4), u"Krüger") << name;
        EXPECT_EQ(table.cell(col::Verein, 4), u"TSV Süd") << name;
        // The header line is read as a judge.
        EXPECT_EQ(table.cell(col::Familienname, 1), u"Familienname");
        EXPECT_TRUE(report.empty());
    }
}

TEST(CsvImport, ByteOrderMarkAtTheStartIsSkipped) {
    LocalTextFiles files;
    TableEditor editor;
    appendJudges(editor, readJudgeFile(files, Fixtures + "/bom_tabellenkalkulation.csv"));
    EXPECT_EQ(editor.table().cell(col::Familienname, 1), u"Müller");
    EXPECT_EQ(editor.table().cell(col::Verein, 2), u"SC Weiß");
    // At the start of a later line it comes from a file joined to the end of another, before or
    // after blanks and control characters; a name beginning with it would be saved as the file's
    // own mark and lose it when read again.
    const TableEditor joined = importBytes(
        "M\xC3\xBCller;Anna;\r\n\xEF\xBB\xBFWei\xC3\x9F;Eva;\r\n\x01\xEF\xBB\xBF Kurz;Lea;\n");
    EXPECT_EQ(joined.table().cell(col::Familienname, 2), u"Weiß");
    EXPECT_EQ(joined.table().cell(col::Familienname, 3), u"Kurz");
    // Elsewhere the mark is a character like any other.
    ImportReport report;
    const TableEditor other = importBytes("M\xC3\xBCller;\xEF\xBB\xBFX", &report);
    EXPECT_EQ(other.table().cell(col::Vorname, 1), u"\uFEFFX");
    EXPECT_TRUE(report.empty());
}

TEST(CsvImport, LineEndsAndEmptyLines) {
    const TableEditor editor = importBytes("A;B\r\n\r\nC\rD;E\n\n");
    const JudgeTable& table = editor.table();
    // The last line feed ends the third line; the empty line after it is a fourth.
    ASSERT_EQ(table.dataRowCount(), 4);
    EXPECT_EQ(table.cell(col::Familienname, 1), u"A");
    EXPECT_EQ(test::cellsOf(table, 2), test::cellsOf(test::tableOf({{}}), 1));
    EXPECT_EQ(table.cell(col::Familienname, 3), u"CD");
    EXPECT_EQ(table.cell(col::Vorname, 3), u"E");
    EXPECT_EQ(test::cellsOf(table, 4), test::cellsOf(test::tableOf({{}}), 1));
    EXPECT_EQ(table.cell(col::Nummer, 4), u"    4");
}

TEST(CsvImport, TextAfterTheEleventhFieldIsNamedInTheWarning) {
    const std::string judge = "Meier;Anna;SV Nord;123;456;ja;nein;ja;nein;ja;W";
    struct Case {
        std::string line;
        bool warned;
    };
    const Case cases[] = {
        {judge, false},
        {judge + ";", false},
        // A spreadsheet's empty columns lose nothing.
        {judge + ";;; ;", false},
        {judge + ";extra", true},
        {judge + "; ;x;", true},
        // Two judges run together: the second one's data land after the 11th field.
        {judge + ";" + judge + ";", true},
        {"A;B;C", false},
    };
    for (const Case& c : cases) {
        ImportReport report;
        importBytes(c.line, &report);
        EXPECT_EQ(report.extraFieldRows, c.warned ? std::vector<int>{1} : std::vector<int>{})
            << c.line;
    }

    // A lone carriage return ends no line, so the next judge joins the line before it.
    ImportReport report;
    const TableEditor editor = importBytes(
        judge + ";\r" + judge + ";\r\n" + judge + ";\r\n" + judge + ";\r" + judge + ";\n", &report);
    EXPECT_EQ(editor.table().dataRowCount(), 3);
    EXPECT_EQ(report.extraFieldRows, (std::vector<int>{1, 3}));
    EXPECT_EQ(importWarning(report),
              u"Beim Einlesen wurden Daten verändert:\nZeilen mit mehr als 11 Feldern: Zeile 1, 3");
}

TEST(CsvImport, EmptyFileGivesOneNewRow) {
    const TableEditor editor = importBytes("");
    ASSERT_EQ(editor.table().dataRowCount(), 1);
    EXPECT_EQ(test::cellsOf(editor.table(), 1), test::cellsOf(test::tableOf({{}}), 1));
}

TEST(CsvImport, LinesAreCutAt255Characters) {
    // The same lines in ASCII and in a letter of two UTF-8 bytes that Windows-1252 lacks: a line
    // counts characters, whatever their bytes.
    struct Letter {
        std::string utf8;
        char16_t wide;
    };
    for (const Letter& letter : {Letter{"x", u'x'}, Letter{"\xC5\x81", u'Ł'}}) {
        const auto letters = [&](std::size_t n) {
            std::string text;
            for (std::size_t i = 0; i < n; ++i) {
                text += letter.utf8;
            }
            return text;
        };
        struct Case {
            std::string line;
            std::u16string given; // the cut falls into the given name
            std::u16string wkr;
            bool reported;
        };
        const Case cases[] = {
            // 255 characters ending in ";" are whole.
            {"A;" + letters(252) + ";", std::u16string(252, letter.wide), u"nein", false},
            // 255 characters without ";": the appended ";" does not fit, the last field is lost.
            {"A;" + letters(253), u"", u"nein", true},
            // 256 characters: cut at 255, then as above.
            {"A;" + letters(253) + ";", u"", u"nein", true},
            {"A;" + letters(253) + "y;ja", u"", u"nein", true},
            // A pair of surrogates is one character: 255 characters in 256 code units.
            {"A;" + letters(251) + "\xF0\x9F\x98\x80;",
             std::u16string(251, letter.wide) + u"\U0001F600", u"nein", false},
            {"A;B;C;1;2;ja;ja;ja;ja;ja;W;", u"B", u"ja", false},
        };
        for (const Case& c : cases) {
            ImportReport report;
            const TableEditor editor = importBytes(c.line + "\r\nZ", &report);
            EXPECT_EQ(editor.table().cell(col::Familienname, 1), u"A");
            EXPECT_EQ(editor.table().cell(col::Vorname, 1), c.given) << c.line;
            EXPECT_EQ(editor.table().cell(col::WKR, 1), c.wkr);
            EXPECT_EQ(editor.table().cell(col::Familienname, 2), u"Z");
            EXPECT_EQ(report.cutRows, c.reported ? std::vector<int>{1} : std::vector<int>{})
                << c.line;
            EXPECT_TRUE(report.malformedRows.empty());
        }
    }
}

TEST(CsvImport, AWindows1252FileReadsAsBefore) {
    // Every byte stands for its letter of the code page, the ones beyond Latin-1 included.
    ImportReport report;
    const TableEditor editor = importBytes(
        "Wei\xDF;J\xFCrgen;SC \xD6hringen;1;\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x80;ja;;;;;W;\r\n"
        "Stra\xDF"
        "e;Zo\xEB;TSV S\xFC"
        "d;2;3;\n",
        &report);
    ASSERT_EQ(editor.table().dataRowCount(), 2);
    EXPECT_EQ(test::cellsOf(editor.table(), 1),
              (Cells{u"Weiß", u"Jürgen", u"SC Öhringen", u"1", u"ŠšŽžŒœŸ€", u"ja", u"nein", u"nein",
                     u"nein", u"nein", u"W"}));
    EXPECT_EQ(test::cellsOf(editor.table(), 2)[0], u"Straße");
    EXPECT_EQ(test::cellsOf(editor.table(), 2)[1], u"Zoë");
    EXPECT_EQ(test::cellsOf(editor.table(), 2)[2], u"TSV Süd");
    EXPECT_TRUE(report.empty());
}

TEST(CsvImport, MalformedUTF8IsReplacedAndNamed) {
    // A line saved in Windows-1252 among UTF-8 lines: the file is read as UTF-8, and its bytes
    // that are no UTF-8 become U+FFFD. A U+FFFD the file writes as such is no fault of the
    // import; nor are broken bytes in the part of a line that is cut off anyway.
    const std::string longLine = "C;" + std::string(300, 'x') + "\xFF;\n";
    ImportReport report;
    const TableEditor editor = importBytes("M\xC3\xBCller;Anna;\nWei\xDF;Eva;\nA\xEF\xBF\xBD;B;\n" +
                                               longLine + "D\xE2\x82;\xF0\x9F\x98\x80",
                                           &report);
    ASSERT_EQ(editor.table().dataRowCount(), 5);
    EXPECT_EQ(editor.table().cell(col::Familienname, 2), u"Wei\uFFFD");
    EXPECT_EQ(editor.table().cell(col::Vorname, 2), u"Eva");
    EXPECT_EQ(editor.table().cell(col::Familienname, 3), u"A\uFFFD");
    EXPECT_EQ(editor.table().cell(col::Familienname, 5), u"D\uFFFD");
    EXPECT_EQ(editor.table().cell(col::Vorname, 5), u"\U0001F600");
    EXPECT_EQ(report.malformedRows, (std::vector<int>{2, 5}));
    EXPECT_EQ(report.cutRows, std::vector<int>{4});
    EXPECT_EQ(importWarning(report),
              u"Beim Einlesen wurden Daten verändert:\n"
              u"Zu lange Zeilen wurden nach 255 Zeichen abgeschnitten: Zeile 4\n"
              u"Ungültige UTF-8-Zeichen wurden durch ein Ersatzzeichen ersetzt: Zeile 2, 5");
}

TEST(CsvImport, UTF8LinesCountCharactersNotBytes) {
    // 200 ü are 400 bytes but 200 characters: nothing is cut.
    std::string umlauts;
    for (int i = 0; i < 200; ++i) {
        umlauts += "\xC3\xBC";
    }
    ImportReport report;
    TableEditor editor = importBytes("A;" + umlauts +
                                         ";\nB;\xC5\x82\xC3\xB3"
                                         "d\xC5\xBA;",
                                     &report);
    EXPECT_EQ(editor.table().cell(col::Vorname, 1), std::u16string(200, u'ü'));
    EXPECT_EQ(editor.table().cell(col::Vorname, 2), u"łódź");
    EXPECT_TRUE(report.empty());

    // 300 € are 900 bytes: cut at 255 characters.
    std::string euros;
    for (int i = 0; i < 300; ++i) {
        euros += "\xE2\x82\xAC";
    }
    editor = importBytes("\xC3\x9C;x\nA;" + euros, &report);
    EXPECT_EQ(editor.table().cell(col::Familienname, 2), u"A");
    EXPECT_EQ(editor.table().cell(col::Vorname, 2), u"");
    EXPECT_EQ(report.cutRows, std::vector<int>{2});
}

TEST(CsvImport, ALongUTF8LineIsNotTakenForWindows1252) {
    // 248 characters but 309 bytes: byte 255 falls inside an "ä". The line must still count
    // as UTF-8, and the judge keep every field.
    std::string family(140, 'x');
    for (int i = 0; i < 60; ++i) {
        family += "\xC3\xA4";
    }
    ImportReport report;
    const TableEditor editor =
        importBytes(family + ";J\xC3\xBCrgen;SV;4711;KR-1;ja;nein;nein;nein;nein;M;\n", &report);
    ASSERT_EQ(editor.table().dataRowCount(), 1);
    EXPECT_EQ(test::cellsOf(editor.table(), 1),
              (Cells{std::u16string(140, u'x') + std::u16string(60, u'ä'), u"Jürgen", u"SV",
                     u"4711", u"KR-1", u"ja", u"nein", u"nein", u"nein", u"nein", u"M"}));
    EXPECT_TRUE(report.empty());
}

TEST(CsvImport, ALineWithoutEndIsNotHeldWhole) {
    // Several megabytes without a line feed: one row, its first fields intact.
    std::string bytes = "Meier;Anna;SV;1;2;ja;";
    bytes.append(8 * 1024 * 1024, 'x');
    ImportReport report;
    const TableEditor editor = importBytes(bytes, &report);
    ASSERT_EQ(editor.table().dataRowCount(), 1);
    EXPECT_EQ(editor.table().cell(col::Verein, 1), u"SV");
    EXPECT_EQ(editor.table().cell(col::WKR, 1), u"ja");
    EXPECT_EQ(report.cutRows, std::vector<int>{1});
}

TEST(CsvImport, AppendsAfterTheRowsThereAndSelectsRow1) {
    test::TempFolder folder;
    const std::string path = folder.file("in.csv");
    test::writeBytes(path, "C;c\nD;d\n");
    TableEditor editor;
    editor.table().setCell(col::Familienname, 1, u" A ");
    editor.table().appendNewRow(); // blank, removed by the import
    editor.table().appendNewRow();
    editor.table().setCell(col::Familienname, 3, u"B");
    editor.selectCell(4, 3);
    LocalTextFiles files;
    appendJudges(editor, readJudgeFile(files, path));
    const JudgeTable& table = editor.table();
    ASSERT_EQ(table.dataRowCount(), 4);
    EXPECT_EQ(table.cell(col::Familienname, 1), u"A");
    EXPECT_EQ(table.cell(col::Familienname, 2), u"B");
    EXPECT_EQ(table.cell(col::Familienname, 4), u"D");
    EXPECT_EQ(table.cell(col::Nummer, 4), u"    4");
    const TableView& view = editor.view();
    EXPECT_EQ(view.currentRow, 1);
    EXPECT_EQ(view.currentColumn, 1);
    EXPECT_EQ(view.topRow, 1);
    EXPECT_EQ(view.rememberedRow, 1);
    EXPECT_EQ(view.rememberedColumn, 1);
    EXPECT_EQ(view.deleteCaption, u"Zeile 1\nlöschen");
    EXPECT_TRUE(view.deleteVisible);
    EXPECT_EQ(editor.takeFocusRequest(), FocusRequest::Table);
}

TEST(CsvImport, MissingFileRaisesAndKeepsTheCleaning) {
    test::TempFolder folder;
    TableEditor editor;
    editor.table().setCell(col::Familienname, 1, u" A ");
    editor.table().appendNewRow();
    LocalTextFiles files;
    try {
        appendJudges(editor, readJudgeFile(files, folder.file("fehlt.csv")));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Datei nicht gefunden\n" + folder.file("fehlt.csv"));
    }
    ASSERT_EQ(editor.table().dataRowCount(), 1);
    EXPECT_EQ(editor.table().cell(col::Familienname, 1), u"A");
}

TEST(CsvImport, AFailurePartWayKeepsTheLinesReadWholeBeforeIt) {
    // The disk gives up in the third line.
    test::PipeFiles files("A;a\nB;b\nC;c\nD;d\n", 10);
    TableEditor editor;
    editor.table().setCell(col::Familienname, 1, u"Z");
    editor.selectCell(3, 1);
    EXPECT_THROW(appendJudges(editor, readJudgeFile(files, "liste.csv")), FileError);
    const JudgeTable& table = editor.table();
    ASSERT_EQ(table.dataRowCount(), 3);
    EXPECT_EQ(table.cell(col::Familienname, 2), u"A");
    EXPECT_EQ(table.cell(col::Familienname, 3), u"B");
    EXPECT_EQ(table.cell(col::Nummer, 3), u"    3");
    // The failure ends the import before it selects row 1.
    EXPECT_EQ(editor.view().currentColumn, 3);
}

TEST(CsvImport, WarningNamesTheRows) {
    EXPECT_EQ(importWarning({}), u"");
    ImportReport report;
    report.cutRows = {3};
    report.malformedRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    report.extraFieldRows = {7};
    EXPECT_EQ(importWarning(report),
              u"Beim Einlesen wurden Daten verändert:\n"
              u"Zu lange Zeilen wurden nach 255 Zeichen abgeschnitten: Zeile 3\n"
              u"Ungültige UTF-8-Zeichen wurden durch ein Ersatzzeichen ersetzt: "
              u"Zeile 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 und 2 weitere\n"
              u"Zeilen mit mehr als 11 Feldern: Zeile 7");
}

} // namespace
} // namespace jurix
