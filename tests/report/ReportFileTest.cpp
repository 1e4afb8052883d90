/*
 * Tests the report output: CSV text with its guards against formulas, the choice between printout
 * and CSV by file name, and saving through LocalTextFiles with a PdfWriter passed in. The writer
 * given here only records the path it was called with, so the tests can see which route was taken
 * without any PDF being made. Files live in a temporary folder.
 */
#include "TempFolder.h"

#include "platform/LocalTextFiles.h"
#include "report/ReportFile.h"
#include "shared/FileError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace jurix {
namespace {

TEST(ReportCsv, KeepsSpreadsheetsFromRunningCells) {
    const ReportTable table{u"Titel",
                            {u"Familienname", u"Verein"},
                            {{u"=HYPERLINK(\"x\")", u"SV;Nord"}, {u"-Minus", u"Zeile\nzwei"}},
                            {},
                            {}};
    // Cells starting with "=" or "-" get a leading apostrophe, cells holding ";" or quotes are
    // quoted with the quotes doubled, a line break becomes a backslash and n, rows end in CR LF,
    // and the title is not written.
    EXPECT_EQ(reportCsv(table), "Familienname;Verein\r\n"
                                "\"'=HYPERLINK(\"\"x\"\")\";\"SV;Nord\"\r\n"
                                "'-Minus;Zeile\\nzwei\r\n");
}

TEST(ReportFile, TheNameDecidesBetweenPrintoutAndCsv) {
    // Only the last extension counts and its case is ignored: ".pdf" alone is a PDF name, a bare
    // "pdf" or "bericht.pdf.csv" is not.
    const std::pair<const char*, bool> cases[] = {
        {"bericht.pdf", true},
        {"BERICHT.PDF", true},
        {"a/b.Pdf", true},
        {"bericht.csv", false},
        {"bericht.pdf.csv", false},
        {"pdf", false},
        {".pdf", true},
        {"-", false},
        {"bericht", false},
    };
    for (const auto& [name, pdf] : cases) {
        EXPECT_EQ(isPdfName(name), pdf) << name;
    }
}

// The printed table and the CSV table differ, so each route can be told from what it receives.
Report sample() {
    Report report;
    report.title = u"Bericht";
    report.tables.push_back({u"Gedruckt", {u"A"}, {{u"gedruckt"}}, {}, {}});
    report.csv = {{}, {u"A", u"B"}, {{u"1", u"2"}}, {}, {}};
    return report;
}

// The printout goes to the PDF writer, the CSV table to a file that takes the old one's place
// only once it is complete.
TEST(ReportFile, SavesThePrintoutOrTheCsvTableByTheName) {
    test::TempFolder folder;
    LocalTextFiles files;
    std::vector<std::string> printed;
    const PdfWriter writePdf = [&](const Report& report, const std::string& path) {
        EXPECT_EQ(report.tables.at(0).title, u"Gedruckt");
        printed.push_back(path);
    };

    const std::string csv = folder.file("bericht.csv");
    // The existing content shows that the save replaces the file as a whole.
    test::writeBytes(csv, "alt");
    saveReport(sample(), csv, files, writePdf);
    EXPECT_EQ(test::readBytes(csv), "A;B\r\n1;2\r\n");
    EXPECT_TRUE(printed.empty());

    saveReport(sample(), folder.file("bericht.PDF"), files, writePdf);
    EXPECT_EQ(printed, std::vector<std::string>{folder.file("bericht.PDF")});
    // The PDF route leaves writing to the writer, so nothing appears at the path itself.
    EXPECT_FALSE(std::filesystem::exists(folder.file("bericht.PDF")));

    // A folder that is not there: refused with the file's name, nothing written.
    const std::string nowhere = folder.file("fehlt") + "/bericht.csv";
    EXPECT_THROW(saveReport(sample(), nowhere, files, writePdf), FileError);
}

} // namespace
} // namespace jurix
