/*
 * Checks the preview and report helpers against full print runs on a recording printer. Printing
 * one page through pageChoice must give exactly that page of the whole run. Only the chosen rows
 * are checked and printed. Further tests cover where label outlines and clicks fall on a scaled
 * sheet picture, and the wording of the reports. The table built here, 18 judges in club blocks
 * with one club coming back, makes page counts depend on both the start label and club breaks.
 */
#include "printing/PreviewPlan.h"
#include "printing/PrintReport.h"
#include "printing/PrintRun.h"
#include "printing/RowChecks.h"
#include "printing/SheetPicture.h"
#include "table/JudgeTable.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <tuple>

namespace jurix {
namespace {

using test::CanvasCall;
using test::RecordingPrinter;

// Judges of three clubs, each club in a block of rows, the second club coming back at the end.
JudgeTable vereinsTabelle() {
    const char16_t* vereine[] = {u"SV A", u"SV A", u"SV A", u"TSV B", u"TSV B", u"SC C",
                                 u"SC C", u"SC C", u"SC C", u"SC C",  u"SC C",  u"SC C",
                                 u"SC C", u"SC C", u"SC C", u"SC C",  u"SC C",  u"TSV B"};
    JudgeTable table;
    // Any rows the table starts with are removed, so appended rows are numbered from 1 and row n
    // holds Name followed by the n-th letter.
    table.deleteRowsIf([](const TableRow&) { return true; });
    int n = 0;
    for (const char16_t* verein : vereine) {
        table.appendNewRow();
        const int row = table.lastRow();
        table.setCell(col::Familienname, row,
                      u"Name" + std::u16string(1, static_cast<char16_t>(u'A' + n++)));
        table.setCell(col::Vorname, row, u"Vorname");
        table.setCell(col::Verein, row, verein);
        table.setCell(col::VereinsId, row, u"1");
        table.setCell(col::LizenzNr, row, u"2");
        table.setCell(col::WKR, row, u"ja");
    }
    return table;
}

// What a call puts where, without the bookkeeping of the recording.
auto gezeichnet(const CanvasCall& c) {
    // Leaves out the page number and other recording detail, so page 1 of a single-page run can
    // equal page s of the whole run.
    return std::make_tuple(c.kind, c.x, c.y, c.x2, c.y2, c.text, c.font.sizePoints, c.target.left,
                           c.target.top, c.target.width, c.target.height, c.pixels);
}

// Collects the calls drawn on one page, in drawing order.
std::vector<decltype(gezeichnet(CanvasCall{}))> seite(const RecordingPrinter& printer, int page) {
    std::vector<decltype(gezeichnet(CanvasCall{}))> calls;
    for (const CanvasCall& call : const_cast<RecordingPrinter&>(printer).recording().calls) {
        if (call.page == page) {
            calls.push_back(gezeichnet(call));
        }
    }
    return calls;
}

TEST(Vorschau, EachPagePrintedOnItsOwnIsThatPageOfTheWholeRun) {
    const JudgeTable table = vereinsTabelle();
    struct Case {
        PrintChoice auswahl;
        int seiten;
    };
    // Worked counts: AVERY from 1 puts 12 labels on page 1 and 6 on page 2, and HERMA from 14 puts
    // 1, 14 and 3. AVERY from 3 with club breaks gives SV A, TSV B, twelve SC C and the returning
    // TSV B a page each, making 4. Rows 1, 4 and 18 give 2 pages, since the two TSV B rows follow
    // each other among the chosen rows.
    const Case cases[] = {
        {{FormatAvery, 1, false}, 2},
        {{FormatAvery, 7, false}, 2},
        {{FormatHerma, 14, false}, 3},
        {{FormatAvery, 3, true}, 4},
        {{FormatHerma, 2, true}, 4},
        {{FormatAvery, 11, false, std::vector<int>{2, 5, 6, 18}}, 2},
        {{FormatAvery, 1, true, std::vector<int>{1, 4, 18}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "format " << c.auswahl.format << ", start " << c.auswahl.startLabel
                     << ", club break " << c.auswahl.breakOnClubChange);
        NoProgress progress;
        RecordingPrinter ganz;
        PrintState state;
        // The offsets are set so that the comparison also covers how pages are shifted.
        state.offsetX = 2;
        state.offsetY = -1;
        ASSERT_EQ(printLabels(table, ganz, state, c.auswahl, progress).pages, c.seiten);
        // pageCount must agree with the number of pages the full run produced.
        ASSERT_EQ(pageCount(table, c.auswahl), c.seiten);
        for (int s = 1; s <= c.seiten; ++s) {
            RecordingPrinter teil;
            const PrintResult ergebnis =
                printLabels(table, teil, state, pageChoice(table, c.auswahl, s), progress);
            // pageChoice yields a choice that prints page s alone, as a single page.
            EXPECT_EQ(ergebnis.pages, 1);
            EXPECT_EQ(seite(teil, 1), seite(ganz, s)) << "page " << s;
        }
    }
}

TEST(Vorschau, OnlyTheChosenRowsArePrintedAndChecked) {
    JudgeTable table = vereinsTabelle();
    table.setCell(col::Vorname, 3, u"");
    table.setCell(col::WKR, 9, u"nein");
    // Faults in rows that are not chosen do not count; those in chosen rows name the table row.
    EXPECT_EQ(checkRows(table, {1, 2, 4}), std::nullopt);
    // Row 9's failed qualification is reported although row 3, also chosen, is incomplete.
    EXPECT_EQ(checkRows(table, {2, 9, 3}),
              "In Zeile 9\n\nmuss mind. 1. Qualifikation\nmit \"ja\" angegeben werden.");
    EXPECT_EQ(checkRows(table, {3}), "Unvollständige Daten\n\nin Zeile 3");

    NoProgress progress;
    RecordingPrinter printer;
    PrintState state;
    // Start label 5 with rows 4, 7 and 8 chosen: three labels on one sheet, NameD, NameG and
    // NameH.
    const PrintResult ergebnis = printLabels(
        table, printer, state, {FormatAvery, 5, false, std::vector<int>{4, 7, 8}}, progress);
    EXPECT_EQ(ergebnis.labels, 3);
    EXPECT_EQ(ergebnis.pages, 1);
    std::vector<std::u16string> namen;
    for (const CanvasCall& call : printer.recording().ofKind(CanvasCall::Kind::Text)) {
        if (call.text.starts_with(u"Name")) {
            namen.push_back(call.text);
        }
    }
    EXPECT_EQ(namen, (std::vector<std::u16string>{u"NameD", u"NameG", u"NameH"}));
    // The first lands on label 5: row 3, left column (8 mm + 2 × 42.3 mm + 21.6 mm down).
    EXPECT_EQ(printer.recording().ofKind(CanvasCall::Kind::Bitmap).at(0).target.left, 307);
}

TEST(Vorschau, LabelOutlinesFollowTheFormatAndTheOffsets) {
    const auto avery = labelOutlines(SheetFormats[FormatAvery], 0, 0);
    ASSERT_EQ(avery.size(), 12U);
    // AVERY label 1 starts 8.0 mm from the left and 21.6 mm from the top and is 97 by 42.3 mm;
    // label 2 lies one label width to its right.
    EXPECT_EQ(avery.front(), (MmRect{8.0, 21.6, 97.0, 42.3}));
    EXPECT_EQ(avery.at(1), (MmRect{105.0, 21.6, 97.0, 42.3}));
    const auto herma = labelOutlines(SheetFormats[FormatHerma], 3, -2);
    ASSERT_EQ(herma.size(), 14U);
    // The offsets, 3 mm right and 2 mm up, are added to the last HERMA label, which lies one 101.6
    // mm column and six 38.1 mm rows from the sheet's origin.
    EXPECT_DOUBLE_EQ(herma.back().x, 4.0 + 101.6 + 3);
    EXPECT_DOUBLE_EQ(herma.back().y, 14.0 + 6 * 38.1 - 2);
}

TEST(Bogenbild, AClickPicksTheLabelUnderIt) {
    // A picture 105 × 148 pixels: half a millimetre a pixel, the sheet fills it.
    for (const int format : {FormatAvery, FormatHerma}) {
        const SheetFormat& f = SheetFormats.at(static_cast<std::size_t>(format));
        const int anzahl = f.columnsPerSheet * f.rowsPerSheet;
        for (int n = 1; n <= anzahl; ++n) {
            const PictureRect r = labelInPicture(f, n, 105, 148);
            // Both the centre and the top-left corner of each label's rectangle map back to that
            // label.
            EXPECT_EQ(labelAtPoint(f, r.x + r.width / 2, r.y + r.height / 2, 105, 148), n);
            EXPECT_EQ(labelAtPoint(f, r.x, r.y, 105, 148), n);
        }
        // The margins and the space beside the sheet belong to no label.
        EXPECT_EQ(labelAtPoint(f, 0, 0, 105, 148), 0);
        EXPECT_EQ(labelAtPoint(f, 52, 147, 105, 148), 0);
        // The 300-pixel-wide picture has empty space left of the sheet, and 20, 20 falls in it.
        EXPECT_EQ(labelAtPoint(f, 20, 20, 300, 148), 0);
    }
    // Label 3 of the AVERY sheet: left column, second row.
    const PictureRect drei = labelInPicture(SheetFormats[FormatAvery], 3, 105, 148);
    EXPECT_EQ(drei, (PictureRect{4, 32, 49, 21}));
    // A wide picture centres the sheet.
    EXPECT_EQ(sheetInPicture(300, 148), (PictureRect{98, 0, 104, 148}));
}

TEST(DruckBericht, SaysHowManyLabelsWentWhere) {
    // The noun and verb follow the label count (1 Etikett wurde, 12 Etiketten wurden), and Bogen
    // or Bögen follows the sheet count.
    EXPECT_EQ(printerReport(12, 1, u"Büro"),
              u"12 Etiketten auf 1 Bogen wurden an den Drucker \"Büro\" geschickt.");
    EXPECT_EQ(printerReport(1, 1, u"X"),
              u"1 Etikett auf 1 Bogen wurde an den Drucker \"X\" geschickt.");
    // The file report puts the path on a line of its own.
    EXPECT_EQ(fileReport(40, 4, u"/tmp/a.pdf"),
              u"40 Etiketten auf 4 Bögen wurden in die PDF-Datei\n\"/tmp/a.pdf\"\ngeschrieben.");
}

} // namespace
} // namespace jurix
