/*
 * Tests the import of judge files into the table: each file is read through readJudgeFile and then
 * added with appendJudges, and the resulting rows are compared with expected export files. Other
 * tests cover how a reader is chosen by name and by content, and where imported rows land in a
 * table that already has rows. They also check where view and focus stand afterwards, and that a
 * refused or unreadable file leaves the table and remembered row untouched. Further tests show how
 * contentOfJudges trims, cuts and merges entries and how importWarning words the report;
 * expectedRows and tableWithRows build the expected side and a prepared starting table.
 */
#include "JudgeRows.h"
#include "TempFolder.h"

#include "judgefiles/JudgeFileRefused.h"
#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::Rows;

const std::string Fixtures = JURIX_FIXTURES;

// The rows of an expected export (UTF-8, one judge per line, each cell ended by ";").
Rows expectedRows(const std::string& name) {
    // The expected files are UTF-8 bytes, decoded to UTF-16 so they compare directly with the
    // table's cells.
    const std::u16string text = decodeUtf8(test::readBytes(Fixtures + "/erwartet/" + name));
    Rows rows;
    std::u16string_view rest = text;
    while (!rest.empty()) {
        // Lines end in CR LF; a last line without one gives npos, so substr takes the rest and
        // remove_prefix empties the view, and a final CR LF also leaves the view empty, so no
        // empty row is added at the end.
        const std::size_t end = rest.find(u"\r\n");
        rows.push_back(test::cellsOfLine(rest.substr(0, end)));
        rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end + 2);
    }
    return rows;
}

// A table that an import must either extend or leave exactly as it is.
TableEditor tableWithRows() {
    TableEditor editor;
    // The blanks around the name and the blank row 2 let the append test show that cells are
    // trimmed and empty rows dropped before the import appends: afterwards "Erste" is row 1 and
    // "Dritte" row 2.
    editor.table().setCell(col::Familienname, 1, u" Erste ");
    editor.table().appendNewRow(); // blank
    editor.table().appendNewRow();
    editor.table().setCell(col::Familienname, 3, u"Dritte");
    // A selection away from row 1 lets the tests see whether an import moved the view or left it
    // alone.
    editor.selectCell(2, 3);
    return editor;
}

// Each fixture goes into a fresh editor; the Lenex file and its zipped form share one expected
// export, so unpacking the archive must give exactly the rows of the plain file.
TEST(JudgeImport, EachFixtureGivesTheRowsOfTheMapping) {
    const std::pair<const char*, const char*> cases[] = {
        {"meldung_verein.dsv7", "meldung_verein.csv"},
        {"meldung_verein_ansi.dsv8", "meldung_verein_ansi.csv"},
        {"kampfgericht.dsv7", "kampfgericht.csv"},
        {"meldung.lef", "meldung.csv"},
        {"meldung.lxf", "meldung.csv"},
    };
    LocalTextFiles files;
    for (const auto& [file, expected] : cases) {
        TableEditor editor;
        appendJudges(editor, readJudgeFile(files, Fixtures + "/" + file));
        EXPECT_EQ(test::rowsOf(editor.table()), expectedRows(expected)) << file;
    }
}

// The two contents are told apart afterwards by the MWD cell: the CSV line fills it with "W", the
// DSV entry leaves it empty, so an empty expectation means DSV was chosen and "W" means CSV.
TEST(JudgeImport, ChoosesTheReaderByNameThenByContent) {
    test::TempFolder folder;
    const std::string dsv = "(* Kopf *)\nFORMAT:Vereinsmeldeliste;7;\nVEREIN:SV Nord;1;\n"
                            "KARIMELDUNG:1;Meier, Anna;WKR;\n";
    const std::string csv = "Meier;Anna;SV Nord;1;;ja;;;;;W;\n";
    const std::pair<std::string, std::u16string> cases[] = {
        {"a.DSV7", u""},          // DSV by its name, in any letter case
        {"meldung.txt", u""},     // DSV by its first element
        {"ohne_endung", u""},     // likewise
        {"liste.csv", u"W"},      // CSV
        {"liste.dsv7.bak", u"W"}, // only the last extension counts
    };
    LocalTextFiles files;
    for (const auto& [name, gender] : cases) {
        const std::string path = folder.file(name);
        test::writeBytes(path, gender.empty() ? dsv : csv);
        TableEditor editor;
        appendJudges(editor, readJudgeFile(files, path));
        // ASSERT stops the case here, so the gender check never reads a row that the import did
        // not fill.
        ASSERT_EQ(editor.table().dataRowCount(), 1) << name;
        EXPECT_EQ(editor.table().cell(col::MWD, 1), gender) << name;
    }
}

// The prepared table keeps its two non-blank rows, cleaned, and the fixture's four judges follow
// in rows 3 to 6; the report names table rows, not lines of the file.
TEST(JudgeImport, AppendsAfterTheTableAsTheCsvImportDoes) {
    LocalTextFiles files;
    TableEditor editor = tableWithRows();
    const ImportReport report =
        appendJudges(editor, readJudgeFile(files, Fixtures + "/meldung_verein_ansi.dsv8"));
    const JudgeTable& table = editor.table();
    ASSERT_EQ(table.dataRowCount(), 6);
    EXPECT_EQ(table.cell(col::Familienname, 1), u"Erste");
    EXPECT_EQ(table.cell(col::Familienname, 2), u"Dritte");
    EXPECT_EQ(table.cell(col::Familienname, 3), u"Schäfer");
    // The Nummer cell holds the row number padded with blanks to five characters, here "    6" for
    // row 6.
    EXPECT_EQ(table.cell(col::Nummer, 6), u"    6");
    EXPECT_EQ(report.missingLicenceRows, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(report.missingGenderRows, std::vector<int>{6});
    // After a successful import the view returns to the top: current, top and remembered row are
    // 1, the delete button names row 1, and focus is requested for the table.
    const TableView& view = editor.view();
    EXPECT_EQ(view.currentRow, 1);
    EXPECT_EQ(view.currentColumn, 1);
    EXPECT_EQ(view.topRow, 1);
    EXPECT_EQ(view.rememberedRow, 1);
    EXPECT_EQ(view.deleteCaption, u"Zeile 1\nlöschen");
    EXPECT_EQ(editor.takeFocusRequest(), FocusRequest::Table);
}

// appendJudge returns the row it wrote: a fresh empty row at the end is reused, otherwise a new
// row is added; an empty row in the middle is not filled.
TEST(JudgeImport, AJudgeTakenInTakesTheFreshRowOrARowOfHisOwn) {
    struct Case {
        const char* what;
        std::vector<std::u16string> familyNames; // the data rows before, "" for a fresh row
        int expectedRow;
        int expectedRows;
    };
    const Case cases[] = {
        {"a new list: its fresh row", {u""}, 1, 1},
        {"a list whose last row is fresh", {u"Meier", u""}, 2, 2},
        {"a list of data only: a row of his own", {u"Meier", u"Schulz"}, 3, 3},
        {"a fresh row in the middle stays where it is", {u"", u"Meier"}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JudgeTable table;
        for (std::size_t i = 0; i < c.familyNames.size(); ++i) {
            if (i > 0) {
                table.appendNewRow();
            }
            table.setCell(col::Familienname, static_cast<int>(i) + 1, c.familyNames[i]);
        }
        // The judge starts as a copy of row 1 so it has the table's full width of cells; only the
        // two name cells are set.
        TableRow judge = table.row(1);
        judge[col::Familienname] = u"Neu";
        judge[col::Vorname] = u"Nina";
        EXPECT_EQ(appendJudge(table, judge), c.expectedRow);
        EXPECT_EQ(table.dataRowCount(), c.expectedRows);
        EXPECT_EQ(table.cell(col::Familienname, c.expectedRow), u"Neu");
        EXPECT_EQ(table.cell(col::Vorname, c.expectedRow), u"Nina");
        // Every row above the target keeps its old family name, so appending never overwrites an
        // earlier row, including a fresh row in the middle.
        for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(c.expectedRow); ++i) {
            EXPECT_EQ(table.cell(col::Familienname, static_cast<int>(i) + 1), c.familyNames[i]);
        }
    }
}

// Each case is a file that must be refused with exactly this message: a file that is not DSV, a
// DSV competition definition, broken XML, an archive without a .lef, an archive that would unpack
// too large, a missing path and a folder.
TEST(JudgeImport, AFailureLeavesTheTableAsItWas) {
    test::TempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {Fixtures + "/keine_dsv.dsv7",
         "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\"."},
        {Fixtures + "/wettkampfdefinition.dsv7",
         "Die Datei ist eine DSV-Wettkampfdefinitionsliste (Format 7): Sie beschreibt die "
         "Wettkämpfe einer Veranstaltung und nennt keine Kampfrichter."},
        {Fixtures + "/kaputt.lef", "Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile 9."},
        {Fixtures + "/ohne_lef.lxf", "Das ZIP-Archiv enthält keine Lenex-Datei (.lef)."},
        {Fixtures + "/zu_gross.lxf",
         "Die Lenex-Datei im ZIP-Archiv ist zu groß: Entpackt wäre sie größer als 100 MB."},
        {folder.file("fehlt.lxf"), "Datei nicht gefunden\n" + folder.file("fehlt.lxf")},
        {folder.file("ordner.dsv7"), "Ist ein Ordner\n" + folder.file("ordner.dsv7")},
    };
    // The folder case needs a real directory under that name; the case list above only builds
    // paths.
    std::filesystem::create_directory(folder.file("ordner.dsv7"));
    LocalTextFiles files;
    for (const auto& [path, message] : cases) {
        TableEditor editor = tableWithRows();
        const JudgeTable before = editor.table();
        const TableView view = editor.view();
        try {
            appendJudges(editor, readJudgeFile(files, path));
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message) << path;
        }
        // Both the rows and the remembered row must equal the copies taken before the attempt.
        EXPECT_EQ(test::rowsOf(editor.table()), test::rowsOf(before)) << path;
        EXPECT_EQ(editor.view().rememberedRow, view.rememberedRow);
    }
}

// Three rows remain from five entries: the trimmed first entry and the second name one person and
// merge, the blank-only name is dropped, and "Zolc" stays separate from "Żółć".
TEST(JudgeImport, CellsAreCutAsCsvCellsAndPersonsJoinedAfterwards) {
    const std::u16string longName(300, u'Ż');
    std::vector<JudgeEntry> judges(5);
    judges[0].familienname = u"  Żółć ";
    judges[0].vorname = u"Łukasz";
    judges[0].qualifications = qualification::WKR;
    // The same person named again, once the blanks are gone.
    judges[1].familienname = u"Żółć";
    judges[1].vorname = u"Łukasz";
    judges[1].lizenzNr = u"KR-9";
    judges[1].mwd = u"M";
    judges[1].qualifications = qualification::ST;
    judges[2].familienname = longName;
    judges[3].vorname = u"   "; // nameless: left out
    // Another spelling is another person: letters are never folded here.
    judges[4].familienname = u"Zolc";
    judges[4].vorname = u"Lukasz";

    TableEditor editor;
    const ImportReport report = appendJudges(editor, contentOfJudges(judges));
    const std::u16string n(u"nein");
    EXPECT_EQ(test::rowsOf(editor.table()),
              (Rows{{u"Żółć", u"Łukasz", u"", u"", u"KR-9", u"ja", u"ja", n, n, n, u"M"},
                    {longName.substr(0, 255), u"", u"", u"", u"", n, n, n, n, n, u""},
                    {u"Zolc", u"Lukasz", u"", u"", u"", n, n, n, n, n, u""}}));
    // Only the cut name is reported in cutRows, under its table row 2; rows 2 and 3 lack both
    // licence and gender.
    EXPECT_EQ(report.cutRows, std::vector<int>{2});
    EXPECT_TRUE(report.malformedRows.empty());
    EXPECT_EQ(report.missingLicenceRows, (std::vector<int>{2, 3}));
    EXPECT_EQ(report.missingGenderRows, (std::vector<int>{2, 3}));
}

// A list of missing rows shows at most ten numbers and counts the rest: eleven rows give "1 … 10
// und 1 weitere".
TEST(JudgeImport, TheWarningAlsoNamesWhatIsStillToFillIn) {
    ImportReport report;
    report.missingLicenceRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    report.missingGenderRows = {4};
    const std::u16string missing = u"Bitte in der Tabelle ergänzen:\n"
                                   u"Die Lizenz-Nr fehlt: Zeile 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
                                   u"und 1 weitere\n"
                                   u"Das Geschlecht (MWD) fehlt: Zeile 4";
    EXPECT_EQ(importWarning(report), missing);
    // Once malformed rows exist, their notice comes first, separated from the missing-data part by
    // a blank line.
    report.malformedRows = {2};
    EXPECT_EQ(importWarning(report),
              u"Beim Einlesen wurden Daten verändert:\n"
              u"Ungültige UTF-8-Zeichen wurden durch ein Ersatzzeichen ersetzt: Zeile 2\n\n" +
                  missing);
}

} // namespace
} // namespace jurix
