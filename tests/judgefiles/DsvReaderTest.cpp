/*
 * Tests the reader of DSV federation files: how KARIMELDUNG lines of entry lists and KAMPFGERICHT
 * lines of result lists become judge rows, how one encoding is chosen for the whole file, which
 * files are refused and with what message, how a file cut off before DATEIENDE is reported, and
 * how a file is recognised by its first element. Rows are taken from test::judgeRowsOf or
 * contentOfFederationFile; appendJudges appears only to show that a refused file leaves the table
 * as it was.
 */
#include "JudgeRows.h"

#include "judgefiles/DsvReader.h"
#include "judgefiles/JudgeFileRefused.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::Rows;

// The values of the five yes/no columns, so that each expected row stays on one line.
const std::u16string N = u"nein";
const std::u16string J = u"ja";

// Builds the FORMAT line with format number 7 and a final ';', e.g. head("X") gives
// "FORMAT:X;7;\n".
std::string head(std::string_view listType) {
    return "FORMAT:" + std::string(listType) + ";7;\n";
}

// An entry list with one club, whose name and number (SV Nord, 123) every KARIMELDUNG row of it is
// expected to carry.
const std::string Entries = head("Vereinsmeldeliste") + "VEREIN:SV Nord;123;17;GER;\n";
// Two clubs, so a panel member's club can be matched to its number; "TSV Süd " carries a trailing
// blank, yet rows naming "TSV Süd" are expected to get 456.
const std::string Results = head("Wettkampfergebnisliste") + "VEREIN:SV Nord;123;17;GER;\n" +
                            "VEREIN:TSV Süd ;456;17;GER;\n";

// The group or position of a line marks the yes/no columns: WKR, ZR and WR mark the first, STA the
// second, AUS the third, SCH and ASCH the first four, while SPR and unknown groups mark none.
TEST(DsvReader, MapsJudgesOntoRows) {
    struct Case {
        const char* what;
        std::string file;
        Rows rows;
    };
    // In the panel case the two Meier lines for SV Nord merge into one row and their positions add
    // up; Meier for TSV Süd is a row of its own, and SC Ost gets no number because the file lists
    // no such club.
    const Case cases[] = {
        {"groups of an entry list, with the file's club",
         Entries + "KARIMELDUNG:1;Meier, Anna;WKR;\nKARIMELDUNG:2;Kurz, Bo;AUS;\n"
                   "KARIMELDUNG:3;Lang, Cem;SCH;\nKARIMELDUNG:4;Roth, Dana;SPR;\n"
                   "KARIMELDUNG:5;Ohne, Gruppe;XYZ;\n",
         {{u"Meier", u"Anna", u"SV Nord", u"123", u"", J, N, N, N, N, u""},
          {u"Kurz", u"Bo", u"SV Nord", u"123", u"", N, N, J, N, N, u""},
          {u"Lang", u"Cem", u"SV Nord", u"123", u"", J, J, J, J, N, u""},
          {u"Roth", u"Dana", u"SV Nord", u"123", u"", N, N, N, N, N, u""},
          {u"Ohne", u"Gruppe", u"SV Nord", u"123", u"", N, N, N, N, N, u""}}},
        {"Format 8's gender",
         Entries +
             "KARIMELDUNG:1;A, a;WKR;M;\nKARIMELDUNG:2;B, b;WKR;w;\n"
             "KARIMELDUNG:3;C, c;WKR;D;\nKARIMELDUNG:4;D, d;WKR;X;\nKARIMELDUNG:5;E, e;WKR;\n",
         {{u"A", u"a", u"SV Nord", u"123", u"", J, N, N, N, N, u"M"},
          {u"B", u"b", u"SV Nord", u"123", u"", J, N, N, N, N, u"W"},
          {u"C", u"c", u"SV Nord", u"123", u"", J, N, N, N, N, u"D"},
          {u"D", u"d", u"SV Nord", u"123", u"", J, N, N, N, N, u""},
          {u"E", u"e", u"SV Nord", u"123", u"", J, N, N, N, N, u""}}},
        {"names: the first comma divides, blanks go",
         Entries + "KARIMELDUNG:1;Einname;WKR;\nKARIMELDUNG:2; von Berg ,  Jan, jun. ;WKR;\n",
         {{u"Einname", u"", u"SV Nord", u"123", u"", J, N, N, N, N, u""},
          {u"von Berg", u"Jan, jun.", u"SV Nord", u"123", u"", J, N, N, N, N, u""}}},
        {"real files: no final ';', missing fields, comments, blank lines, CR LF, lower case",
         "(* Kopf *)\r\n\r\nFORMAT:Vereinsmeldeliste;8\r\nverein:SV Nord;123\r\n"
         "KARIMELDUNG:1;Meier, Anna;SCH;W (* mit ; im Kommentar *)\r\n"
         "KARIMELDUNG:2;Kurz, Bo (* ohne Gruppe\r\n   \r\nKARIMELDUNG:3;Lang, Cem;wkr;;extra;\r\n",
         {{u"Meier", u"Anna", u"SV Nord", u"123", u"", J, J, J, J, N, u"W"},
          {u"Kurz", u"Bo", u"SV Nord", u"123", u"", N, N, N, N, N, u""},
          {u"Lang", u"Cem", u"SV Nord", u"123", u"", J, N, N, N, N, u""}}},
        {"a list without a club, and nothing after the end mark",
         head("Vereinsmeldeliste") + "KARIMELDUNG:1;Meier, Anna;AUS;\nDATEIENDE\n" +
             "KARIMELDUNG:2;Kurz, Bo;AUS;\n",
         {{u"Meier", u"Anna", u"", u"", u"", N, N, J, N, N, u""}}},
        {"a panel over two sessions: one row per person, positions combined, the club's number "
         "from the file's clubs",
         Results + "KAMPFGERICHT:1;STA;Meier, Anna;SV Nord;\nKAMPFGERICHT:1;ZR;Kurz, Bo;;\n"
                   "KAMPFGERICHT:2;AUS;Meier, Anna; SV Nord;\nKAMPFGERICHT:2;ZN;Kurz, Bo;;\n"
                   "KAMPFGERICHT:2;SPR;Roth, Dana;TSV Süd;\nKAMPFGERICHT:2;ASCH;Lang, Cem;SC Ost;\n"
                   "KAMPFGERICHT:1;ZR;Meier, Anna;TSV Süd;\n",
         {{u"Meier", u"Anna", u"SV Nord", u"123", u"", N, J, J, N, N, u""},
          {u"Kurz", u"Bo", u"", u"", u"", J, N, N, N, N, u""},
          {u"Roth", u"Dana", u"TSV Süd", u"456", u"", N, N, N, N, N, u""},
          {u"Lang", u"Cem", u"SC Ost", u"", u"", J, J, J, J, N, u""},
          {u"Meier", u"Anna", u"TSV Süd", u"456", u"", J, N, N, N, N, u""}}},
        {"a club's result list carries its panel too",
         head("Vereinsergebnisliste") + "KAMPFGERICHT:1;WR;Meier, Anna;SV Nord;\n",
         {{u"Meier", u"Anna", u"SV Nord", u"", u"", J, N, N, N, N, u""}}},
    };
    // The case's description is streamed so that a failing case names itself.
    for (const Case& c : cases) {
        EXPECT_EQ(test::judgeRowsOf(JudgeFileKind::Dsv, c.file), c.rows) << c.what;
    }
}

// Unlike the CSV import, the DSV reader decides the encoding once for the whole file.
TEST(DsvReader, TakesUtf8OnlyWhenAllOfTheFileIsUtf8) {
    const std::string utf8 = Entries + "KARIMELDUNG:1;M\xC3\xBCller, J\xC3\xB6rg;WKR;\n";
    // A leading byte-order mark is skipped, and the name after it is read as UTF-8.
    EXPECT_EQ(test::judgeRowsOf(JudgeFileKind::Dsv, "\xEF\xBB\xBF" + utf8)[0][0], u"Müller");
    // One byte that is no UTF-8, even far below, makes the whole file Windows-1252.
    const Rows ansi =
        test::judgeRowsOf(JudgeFileKind::Dsv, utf8 + "KARIMELDUNG:2;Wei\xDF, Paul;WKR;\n");
    // Once a single byte elsewhere is no UTF-8, the two UTF-8 bytes of "ü" are read as two
    // Windows-1252 letters.
    EXPECT_EQ(ansi[0][0], u"MÃ¼ller");
    EXPECT_EQ(ansi[1][0], u"Weiß");
}

// Each case pairs the file's text with the expected refusal. The message names the list type and,
// where given, its format number: "FORMAT:wettkampfergebnisliste;8" is accepted in lower case and
// reported as Format 8, while a type without a number leaves "(Format …)" out. A name of only
// blanks and a comma yields no judge, so that file counts as having none.
TEST(DsvReader, RefusesWhatIsNoDsvFileWithJudges) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\"."},
        {"Meier;Anna;SV Nord;1;2;ja;ja;ja;ja;ja;W;\n",
         "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\"."},
        {"VEREIN:SV Nord;1;\nFORMAT:Vereinsmeldeliste;7;\n",
         "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\"."},
        {"FORMAT:Startliste;7;\n", "Die DSV-Datei hat die unbekannte Listenart \"Startliste\"."},
        // No judges: the message says what the file is instead.
        {head("Wettkampfdefinitionsliste") + "KAMPFGERICHT:1;SCH;Meier, Anna;;\n",
         "Die Datei ist eine DSV-Wettkampfdefinitionsliste (Format 7): Sie beschreibt die "
         "Wettkämpfe einer Veranstaltung und nennt keine Kampfrichter."},
        {Entries + "PNMELDUNG:Meier, Anna;1;123;W;2010;\n",
         "Die Datei ist eine DSV-Vereinsmeldeliste (Format 7) ohne Kampfrichter (keine "
         "KARIMELDUNG-Zeilen)."},
        {"FORMAT:wettkampfergebnisliste;8\nPNERGEBNIS:1;2;\n",
         "Die Datei ist eine DSV-Wettkampfergebnisliste (Format 8) ohne Kampfgericht (keine "
         "KAMPFGERICHT-Zeilen)."},
        {"FORMAT:Vereinsergebnisliste;\n",
         "Die Datei ist eine DSV-Vereinsergebnisliste ohne Kampfgericht (keine "
         "KAMPFGERICHT-Zeilen)."},
        {Entries + "KARIMELDUNG:1; , ;WKR;\n", "Die Datei enthält keine Kampfrichter."},
    };
    // The first cell starts with blanks around it; after a refusal it must still hold them,
    // untrimmed, and the row count must still be 1.
    for (const auto& [file, message] : cases) {
        TableEditor editor;
        editor.table().setCell(col::Familienname, 1, u" bleibt ");
        try {
            appendJudges(editor, contentOfFederationFile(JudgeFileKind::Dsv, file));
            ADD_FAILURE() << file;
        } catch (const JudgeFileRefused& refused) {
            EXPECT_EQ(refused.what(), message) << file;
        }
        EXPECT_EQ(editor.table().dataRowCount(), 1);
        EXPECT_EQ(editor.table().cell(col::Familienname, 1), u" bleibt ");
    }
}

// An interrupted download or mail attachment ends the file anywhere: the judges before the
// break are read, the broken line is not, and the report says where the file ends.
TEST(DsvReader, AFileWithoutItsEndMarkIsReadToItsLastWholeLine) {
    const std::string panel =
        Results + "KAMPFGERICHT:1;STA;Meier, Anna;SV Nord;\nKAMPFGERICHT:1;ZR;Kurz, Bo;;\n";
    struct Case {
        const char* what;
        std::string file;
        std::size_t rows;
        int incompleteAfterLine;
        bool brokenLineLeftOut;
    };
    const Case cases[] = {
        {"cut inside a line", panel + "KAMPFGERICHT:2;ZN;Ro", 2, 5, true},
        {"cut at a line end", panel, 2, 5, false},
        {"cut after blank and comment lines", panel + "\r\n(* ... *)\r\n", 2, 7, false},
        {"the end mark without a line feed", panel + "DATEIENDE", 2, 0, false},
        {"what follows the end mark is not read", panel + "DATEIENDE\nKAMPFGERICHT:2;ZN;Ro", 2, 0,
         false},
    };
    // Each case checks the number of rows read together with both fields of the report.
    for (const Case& c : cases) {
        const JudgeFileContent content = contentOfFederationFile(JudgeFileKind::Dsv, c.file);
        EXPECT_EQ(content.rows.size(), c.rows) << c.what;
        EXPECT_EQ(content.report.incompleteAfterLine, c.incompleteAfterLine) << c.what;
        EXPECT_EQ(content.report.brokenLineLeftOut, c.brokenLineLeftOut) << c.what;
    }
    // The warning is built from the report alone: it names the last whole line and, because of
    // brokenLineLeftOut, adds the sentence about the broken line.
    ImportReport report;
    report.incompleteAfterLine = 5;
    report.brokenLineLeftOut = true;
    EXPECT_EQ(importWarning(report),
              u"Die DSV-Datei ist unvollständig: Sie endet nach Zeile 5 ohne DATEIENDE. Die "
              u"abgebrochene Zeile danach wurde nicht eingelesen.");
}

// The first element counts only after an optional byte-order mark, comments, blank lines and
// leading blanks. It must be "FORMAT:" with its colon: "FORMATE:" fails, and so does "FORMAT:"
// after any other text.
TEST(DsvReader, KnowsADsvFileByItsFirstElement) {
    const std::pair<std::string_view, bool> cases[] = {
        {"FORMAT:Vereinsmeldeliste;7;", true},
        {"\xEF\xBB\xBF(* erzeugt von … *)\r\n\r\n  FORMAT:Wettkampfergebnisliste;8;", true},
        {"(* Kommentar (* ohne Ende\nFORMAT:x", true},
        {"Familienname;Vorname\nFORMAT:Vereinsmeldeliste;7;", false},
        {"Meier;FORMAT:", false},
        {"FORMATE:x", false},
        {"", false},
    };
    // The bytes are streamed so that a failing case shows its input.
    for (const auto& [bytes, dsv] : cases) {
        EXPECT_EQ(beginsWithDsvFormat(bytes), dsv) << bytes;
    }
}

} // namespace
} // namespace jurix
