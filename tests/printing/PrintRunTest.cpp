/*
 * Drives runPrintJob and printLabels against a RecordingPrinter, which logs document steps and
 * canvas calls, and a RecordingProgress, which logs what the progress display is told. The fixture
 * gives each test its own temporary folder and offset file. Its print helper runs the whole job
 * for "Etikettendrucker" with one shared PrintState, so a test that needs offsets appends a record
 * first. Tests compare the recorded texts, bitmaps, pages and steps with positions worked out by
 * the millimetre rule. They also check that a refused or failed run either never opens a job or
 * ends it with abortDoc and a final "beende".
 */
#include "printing/PrintRun.h"
#include "printing/ModuleBitmap.h"
#include "printing/OffsetFile.h"
#include "shared/FileError.h"
#include "table/JudgeTable.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace jurix {
namespace {

namespace fs = std::filesystem;
using test::CanvasCall;
using test::RecordingPrinter;

// Only the three cells that differ between tests; tableOf gives every row the same club and
// licence numbers and the WKR qualification.
struct Judge {
    std::u16string familienname;
    std::u16string vorname;
    std::u16string verein;
};

JudgeTable tableOf(const std::vector<Judge>& judges) {
    JudgeTable table;
    // Removes whatever rows a new table holds, so the given judges become rows 1, 2 and on, as the
    // tests' table.row(1) expects.
    table.deleteRowsIf([](const TableRow&) { return true; });
    for (const Judge& judge : judges) {
        table.appendNewRow();
        const int row = table.lastRow();
        table.setCell(col::Familienname, row, judge.familienname);
        table.setCell(col::Vorname, row, judge.vorname);
        table.setCell(col::Verein, row, judge.verein);
        // Fixed numbers and a "ja" for WKR, so each row carries its numbers and at least one
        // qualification marked "ja".
        table.setCell(col::VereinsId, row, u"321");
        table.setCell(col::LizenzNr, row, u"654");
        table.setCell(col::WKR, row, u"ja");
    }
    return table;
}

// Builds count judges whose family names differ by a final letter, cycling through A to Z: judge 3
// gets "C" and judge 27 starts again at "A". All rows share one club, so no club change can break
// a page.
JudgeTable judges(int count, std::u16string verein = u"SV Beispiel") {
    std::vector<Judge> list;
    for (int i = 1; i <= count; ++i) {
        const std::u16string number(1, static_cast<char16_t>(u'A' + (i - 1) % 26));
        list.push_back({u"Muster" + number, u"Erika", verein});
    }
    return tableOf(list);
}

// Records what the window would see of the run.
class RecordingProgress final : public PrintProgress {
public:
    // The log strings mirror the display calls, so a test compares the whole sequence at once;
    // begin receives the number of labels.
    void begin(int anzahl) override { log.push_back("beginne " + std::to_string(anzahl)); }
    void setPosition(int position) override {
        log.push_back("position " + std::to_string(position));
    }
    // Counted rather than logged: the tests check how often the run lets the window process
    // events, not when.
    void processEvents() override { ++events; }
    void end() override { log.push_back("beende"); }

    std::vector<std::string> log;
    int events = 0;
};

// The code of a row enlarged by k, as it should reach the canvas.
std::vector<std::uint32_t> enlarged(const ModuleBitmap& code, int k) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < code.height() * k; ++y) {
        for (int x = 0; x < code.width() * k; ++x) {
            pixels.push_back(code.pixel(x / k, y / k));
        }
    }
    return pixels;
}

class PrintRun : public ::testing::Test {
protected:
    // Names the folder after the running test so tests never share an offset file; the folder is
    // removed first in case an earlier run left it behind.
    PrintRun() {
        m_dir = fs::temp_directory_path() /
                (std::string("jurix-druck-") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_offsets = (m_dir / "Klebra.ini").string();
        // Creates the offset file with no record for the printer, so a run asks for a calibration
        // unless the test calls appendPrinter.
        ensureOffsetFile(m_offsets);
    }
    ~PrintRun() override { fs::remove_all(m_dir); }

    // Runs the whole job for the printer name that each appendPrinter call here records, with the
    // fixture's printer, state and progress, so the test can inspect the results in those members
    // afterwards.
    PrintResult print(JudgeTable& table, const PrintChoice& auswahl = {},
                      const Calibration& kalibrieren = nullptr) {
        return runPrintJob(table, m_printer, m_state, u"Etikettendrucker", auswahl, m_offsets,
                           kalibrieren, m_progress);
    }

    std::vector<CanvasCall> calls(CanvasCall::Kind kind) {
        return m_printer.recording().ofKind(kind);
    }

    fs::path m_dir;
    std::string m_offsets;
    RecordingPrinter m_printer;
    RecordingProgress m_progress;
    // Kept across prints within a test, so the densities and clamped offsets of the last run can
    // be read from it.
    PrintState m_state;
};

TEST_F(PrintRun, PrintsEveryRowAsTheLayoutSays) {
    appendPrinter(u"Etikettendrucker", 0, 0, m_offsets);
    JudgeTable table = tableOf(
        {{u"  Muster ", u"Erika", u"SV Beispiel"}, {u"Müller", u"Jürgen", u"SSV Großenhain"}});
    const PrintResult result = print(table);
    ASSERT_EQ(result.kind, PrintResult::Kind::Printed) << result.message;

    EXPECT_EQ(m_printer.title, u"Kampfrichter QR-Aufkleber");
    // Only beginDoc and endDoc: both labels fit on one page, so no endPage or startPage step is
    // recorded.
    EXPECT_EQ(m_printer.steps, (std::vector<std::string>{"beginDoc", "endDoc"}));
    // Positions run from 0 to the label count, one more than there are labels.
    EXPECT_EQ(m_progress.log, (std::vector<std::string>{"beginne 2", "position 0", "position 1",
                                                        "position 2", "beende"}));
    // Twice while the job opens, then once per label.
    EXPECT_EQ(m_progress.events, 4);

    // The worked example: the cells were trimmed before printing.
    const auto texts = calls(CanvasCall::Kind::Text);
    // Four text calls per label, so the second label starts at texts[4].
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].text, u"Muster");
    // 1016 and 628 are 43 mm and 26.6 mm at 600 per inch, as the millimetre rule converts them.
    EXPECT_EQ(std::make_pair(texts[0].x, texts[0].y), std::make_pair(1016, 628));
    EXPECT_EQ(texts[0].font.sizePoints, 13);
    EXPECT_EQ(texts[0].font.name, u"Arial");
    EXPECT_TRUE(texts[0].transparent);
    EXPECT_EQ(texts[3].text, u"Jurix-QR   (Vers. 3)");
    EXPECT_EQ(texts[3].font.sizePoints, 6);
    EXPECT_EQ(texts[4].text, u"Müller");
    // The second label lies 2291 units to the right of the first, which is 97 mm at 600 per inch,
    // at the same height.
    EXPECT_EQ(std::make_pair(texts[4].x, texts[4].y), std::make_pair(3307, 628));
    EXPECT_EQ(texts[4].font.sizePoints, 13);

    // The codes: 33 modules enlarged by Round(520 / 66) = 8, stretched to 520 x 520.
    const auto bitmaps = calls(CanvasCall::Kind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 2u);
    for (int row = 1; row <= 2; ++row) {
        const CanvasCall& bitmap = bitmaps[static_cast<std::size_t>(row - 1)];
        // Encodes the table's row again after printing; the row holds the trimmed cells, so this
        // is the code that was printed.
        const ModuleBitmap code = moduleBitmapOf(table.row(row));
        ASSERT_EQ(code.width(), 33);
        // 33 modules times k = 8 gives 264 pixels a side, which the canvas then stretches to the
        // 520-unit target.
        EXPECT_EQ(bitmap.bitmapWidth, 264);
        EXPECT_EQ(bitmap.bitmapHeight, 264);
        EXPECT_EQ(bitmap.pixels, enlarged(code, 8));
    }
    // 307 is 13 mm at 600 per inch and 628 is 26.6 mm; the second code is 2291 units further
    // right, the same step as the texts.
    EXPECT_EQ(bitmaps[0].target, (DeviceRect{307, 628, 520, 520}));
    EXPECT_EQ(bitmaps[1].target, (DeviceRect{2598, 628, 520, 520}));
}

TEST_F(PrintRun, EnlargementFollowsTheDensity) {
    // A short row gives a 29-module code. k = Round(t / 58), ties to even; without room for an
    // enlargement the label still gets its own code.
    struct Case {
        int dpi;
        int target;
        int k;
    };
    // Each target is 22 mm at the case's density: 22 / 25.4 × 167 = 144.6 rounds to 145, and 22 /
    // 25.4 × 30 = 25.98 rounds to 26. The last case rounds 26 / 58 to 0, yet k is 1, so the
    // enlargement never falls below one pixel per module.
    const Case cases[] = {
        {600, 520, 9}, // 520 / 58 = 8.97
        {300, 260, 4}, // 4.48
        {167, 145, 2}, // exactly 2.5: to the even 2
        {100, 87, 2},  // exactly 1.5: to the even 2
        {96, 83, 1},   // 1.43
        {30, 26, 1},   // fewer pixels than modules
    };
    for (const Case& c : cases) {
        // The printer reports the case's density on both axes; printLabels needs no offset file or
        // printer name.
        RecordingPrinter printer({u"Etikettendrucker"}, c.dpi, c.dpi);
        JudgeTable table = tableOf({{u"a", u"b", u"c"}, {u"d", u"e", u"f"}});
        // Single-digit numbers keep each payload short enough for the 29-module code asserted
        // below. The two rows still differ, so each bitmap is checked against its own code.
        table.setCell(col::VereinsId, 1, u"1");
        table.setCell(col::LizenzNr, 1, u"2");
        table.setCell(col::VereinsId, 2, u"3");
        table.setCell(col::LizenzNr, 2, u"4");
        RecordingProgress progress;
        PrintState state;
        ASSERT_EQ(printLabels(table, printer, state, {}, progress).kind,
                  PrintResult::Kind::Printed);
        const auto bitmaps = printer.recording().ofKind(CanvasCall::Kind::Bitmap);
        ASSERT_EQ(bitmaps.size(), 2u);
        for (int row = 1; row <= 2; ++row) {
            const CanvasCall& bitmap = bitmaps[static_cast<std::size_t>(row - 1)];
            const ModuleBitmap code = moduleBitmapOf(table.row(row));
            ASSERT_EQ(code.width(), 29);
            EXPECT_EQ(bitmap.target.width, c.target) << c.dpi;
            EXPECT_EQ(bitmap.bitmapWidth, 29 * c.k) << c.dpi;
            EXPECT_EQ(bitmap.pixels, enlarged(code, c.k)) << c.dpi << " row " << row;
        }
    }
}

TEST_F(PrintRun, DensitiesPerAxis) {
    RecordingPrinter printer({u"Etikettendrucker"}, 600, 300);
    JudgeTable table = judges(1);
    RecordingProgress progress;
    PrintState state;
    ASSERT_EQ(printLabels(table, printer, state, {}, progress).kind, PrintResult::Kind::Printed);
    const auto bitmaps = printer.recording().ofKind(CanvasCall::Kind::Bitmap);
    // x 307 and width 520 use 600 per inch, y 314 and height 260 use 300: 26.6 / 25.4 × 300 =
    // 314.2 and 22 / 25.4 × 300 = 259.8.
    EXPECT_EQ(bitmaps.at(0).target, (DeviceRect{307, 314, 520, 260}));
    // The run stores both densities in the state it was given.
    EXPECT_EQ(state.densityX, 600);
    EXPECT_EQ(state.densityY, 300);
}

TEST_F(PrintRun, PageBreaksGoToThePrinter) {
    struct Case {
        int format;
        int start;
        bool clubBreak;
        std::vector<std::u16string> clubs;
        std::vector<int> pages; // page of each label
    };
    // Thirteen labels of one club: with Avery from place 1, twelve fill the first page and the
    // thirteenth goes to page 2.
    const std::vector<std::u16string> thirteen(13, u"SV A");
    // Twelve labels fill the first Avery page exactly, then the club changes: the full page and
    // the change together give one break, not two.
    std::vector<std::u16string> fullThenChange(12, u"SV A");
    fullThenChange.push_back(u"SV B");
    // Clubs count their first 255 characters, every letter: Łódź is not Lódz.
    const std::u16string long255(255, u'Ł');
    // Starting at place 12 of Avery or place 14 of Herma, the second label already needs a new
    // page. With the club break, each change of club, even back to an earlier one, starts a page,
    // so A, B, B, A gives pages 1, 2, 2, 3. Without it, all four share page 1. "KS Łódź" and "KS
    // Lódz" count as different clubs.
    const Case cases[] = {
        {FormatAvery, 1, false, thirteen, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {FormatAvery, 12, false, {u"SV A", u"SV A"}, {1, 2}},
        {FormatHerma, 14, false, {u"SV A", u"SV A"}, {1, 2}},
        {FormatAvery, 1, true, {u"SV A", u"SV B", u"SV B", u"SV A"}, {1, 2, 2, 3}},
        {FormatAvery, 1, false, {u"SV A", u"SV B", u"SV B", u"SV A"}, {1, 1, 1, 1}},
        {FormatAvery, 1, true, fullThenChange, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {FormatAvery, 1, true, {u"KS Łódź", u"KS Lódz", u"KS Łódź"}, {1, 2, 3}},
        {FormatAvery, 1, true, {long255 + u"A", long255 + u"B", u"Ł"}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<Judge> list;
        for (const std::u16string& club : c.clubs) {
            list.push_back({u"Muster", u"Erika", club});
        }
        JudgeTable table = tableOf(list);
        RecordingPrinter printer;
        RecordingProgress progress;
        PrintState state;
        const PrintChoice auswahl{c.format, c.start, c.clubBreak};
        ASSERT_EQ(printLabels(table, printer, state, auswahl, progress).kind,
                  PrintResult::Kind::Printed);
        std::vector<int> pages;
        for (const CanvasCall& bitmap : printer.recording().ofKind(CanvasCall::Kind::Bitmap)) {
            pages.push_back(bitmap.page);
        }
        EXPECT_EQ(pages, c.pages) << c.format << " " << c.start << " " << c.clubBreak;
        // beginDoc opens the first page and endDoc closes the last, so only the breaks between
        // pages show up as endPage and startPage steps.
        const int breaks = c.pages.back() - 1;
        EXPECT_EQ(std::count(printer.steps.begin(), printer.steps.end(), "endPage"), breaks);
        EXPECT_EQ(std::count(printer.steps.begin(), printer.steps.end(), "startPage"), breaks);
    }
}

TEST_F(PrintRun, AFailingJobIsAbandonedAndReported) {
    appendPrinter(u"Etikettendrucker", 0, 0, m_offsets);
    {
        JudgeTable table = judges(3);
        // beginDoc fails, so the only other step is abortDoc.
        m_printer.failBegin = true;
        const PrintResult result = print(table);
        EXPECT_EQ(result.kind, PrintResult::Kind::Failed);
        EXPECT_EQ(result.message, "Der Druck wurde abgebrochen:\n\n"
                                  "Der Drucker kann den Druckauftrag nicht beginnen.");
        EXPECT_EQ(m_printer.steps, (std::vector<std::string>{"beginDoc", "abortDoc"}));
        // The progress display is still ended, although the job never got going.
        EXPECT_EQ(m_progress.log.back(), "beende");
    }
    {
        JudgeTable table = judges(20);
        // A fresh printer and progress, so the steps and log below belong to the second run alone;
        // m_state carries over.
        m_printer = RecordingPrinter();
        m_progress = RecordingProgress();
        // Twenty labels need a second page; the failure comes as that page starts, after the first
        // page was ended.
        m_printer.failAtPage = 2;
        const PrintResult result = print(table);
        EXPECT_EQ(result.kind, PrintResult::Kind::Failed);
        EXPECT_EQ(m_printer.steps,
                  (std::vector<std::string>{"beginDoc", "endPage", "startPage", "abortDoc"}));
        EXPECT_FALSE(m_printer.printing());
        // end is called exactly once, even though the failure happens in the middle of the job.
        EXPECT_EQ(std::count(m_progress.log.begin(), m_progress.log.end(), "beende"), 1);
        EXPECT_EQ(m_progress.log.back(), "beende");
    }
}

TEST_F(PrintRun, RefusedRowsPrintNothing) {
    appendPrinter(u"Etikettendrucker", 0, 0, m_offsets);
    JudgeTable table = judges(5);
    // Blanks only: the checks trim the cell and then find the first name of row 2 empty.
    table.setCell(col::Vorname, 2, u"   ");
    // Row 4 is changed as well, but the message still names row 2 alone.
    table.setCell(col::WKR, 4, u"nein");
    const PrintResult result = print(table);
    EXPECT_EQ(result.kind, PrintResult::Kind::Refused);
    EXPECT_EQ(result.message, "Unvollständige Daten\n\nin Zeile 2");
    // Refused before the job opens: no printer step and no progress call.
    EXPECT_TRUE(m_printer.steps.empty());
    EXPECT_TRUE(m_progress.log.empty());
    // The blanks stay removed.
    EXPECT_EQ(table.cell(col::Vorname, 2), u"");
}

TEST_F(PrintRun, OffsetsComeFromTheFileOrTheCalibration) {
    JudgeTable table = judges(1);
    int asked = 0;

    // Cancelled: nothing printed, nothing said.
    PrintResult result = print(table, {}, [&] {
        ++asked;
        // 2 is taken as cancel: the run ends as WithoutOffsets, with no message and no job.
        return 2;
    });
    EXPECT_EQ(result.kind, PrintResult::Kind::WithoutOffsets);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_printer.steps.empty());

    // "OK" without a record: asked again until the record is there.
    asked = 0;
    // Answers 1 each time, but the record appears only on the second call, so the run asks twice
    // and then finds it.
    result = print(table, {}, [&] {
        if (++asked == 2) {
            appendPrinter(u"Etikettendrucker", 3, -2, m_offsets);
        }
        return 1;
    });
    EXPECT_EQ(result.kind, PrintResult::Kind::Printed);
    EXPECT_EQ(asked, 2);
    // 3 mm to the right and 2 mm up.
    const auto bitmaps = calls(CanvasCall::Kind::Bitmap);
    // 3 mm at 600 per inch is 70.9, rounded to 71, so x moves from 307 to 378; -2 mm is -47, so y
    // moves from 628 to 581.
    EXPECT_EQ(bitmaps.at(0).target, (DeviceRect{378, 581, 520, 520}));

    // Now the record is found without asking.
    asked = 0;
    // The record written during the previous run is found, so the calibration is never called.
    EXPECT_EQ(print(table, {}, [&] { return ++asked; }).kind, PrintResult::Kind::Printed);
    EXPECT_EQ(asked, 0);
}

TEST_F(PrintRun, APrinterRemovedSinceItWasListedPrintsNothing) {
    appendPrinter(u"Etikettendrucker", 0, 0, m_offsets);
    JudgeTable table = judges(2);
    // The recording printer reports this name as removed, so the run stops with PrinterGone before
    // any job.
    m_printer.removed = {u"Etikettendrucker"};
    int asked = 0;
    const PrintResult result = print(table, {}, [&] { return ++asked; });
    EXPECT_EQ(result.kind, PrintResult::Kind::PrinterGone);
    EXPECT_EQ(result.message,
              "Der Drucker \"Etikettendrucker\" ist nicht mehr installiert.\n\n"
              "Es wurde nichts gedruckt. Die Liste der Drucker ist neu eingelesen.");
    // Neither a calibration nor a job, and the progress display never showed.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(m_printer.steps.empty());
    EXPECT_TRUE(m_progress.log.empty());
}

TEST_F(PrintRun, APrinterThatVanishesAtTheStartOfTheJobIsReportedAsGone) {
    JudgeTable table = judges(1);
    // beginDoc throws PrinterGoneError instead of failing plainly. The run still aborts the
    // document, but reports the printer as gone, with the abort prefix before the error's text.
    m_printer.failBeginWith = [] {
        throw PrinterGoneError("Der Drucker \"X\" ist nicht mehr installiert.");
    };
    // Calls printLabels directly, so no offset file or calibration is involved.
    const PrintResult result = printLabels(table, m_printer, m_state, {}, m_progress);
    EXPECT_EQ(result.kind, PrintResult::Kind::PrinterGone);
    EXPECT_EQ(result.message,
              "Der Druck wurde abgebrochen:\n\nDer Drucker \"X\" ist nicht mehr installiert.");
    EXPECT_EQ(m_printer.steps, (std::vector<std::string>{"beginDoc", "abortDoc"}));
    EXPECT_EQ(m_progress.log.back(), "beende");
}

TEST_F(PrintRun, DamagedOffsetsAreClampedAndTheUserIsTold) {
    JudgeTable table = judges(1);
    struct Case {
        std::int16_t horizontal, vertical;
        int usedX, usedY;
        std::string warning;
    };
    // Offsets are limited to ±30 mm, bounds included: 30 and -30 pass without a warning, 32767 and
    // -32768 become 30 and -30, and -31 becomes -30. The message shows vertical values with their
    // sign turned, -30 as 30 and 5 as -5, while horizontal values keep theirs.
    const Case cases[] = {
        {30, -30, 30, -30, ""},
        {32767, -32768, 30, -30,
         "Versatz außerhalb des Bereichs, begrenzt auf horizontal 30 mm, vertikal 30 mm\n"
         "(gespeichert: horizontal 32767 mm, vertikal 32768 mm)."},
        {-31, 5, -30, 5,
         "Versatz außerhalb des Bereichs, begrenzt auf horizontal -30 mm, vertikal -5 mm\n"
         "(gespeichert: horizontal -31 mm, vertikal -5 mm)."},
    };
    for (const Case& c : cases) {
        // A fresh file for each case, so its record is the one found.
        fs::remove(m_offsets);
        ensureOffsetFile(m_offsets);
        appendPrinter(u"Etikettendrucker", c.horizontal, c.vertical, m_offsets);
        const PrintResult result = print(table);
        EXPECT_EQ(result.kind, PrintResult::Kind::Printed);
        // The clamped values, not the stored ones, end up in the state.
        EXPECT_EQ(m_state.offsetX, c.usedX);
        EXPECT_EQ(m_state.offsetY, c.usedY);
        EXPECT_EQ(result.warning, c.warning);
    }
}

TEST_F(PrintRun, ThePreparationComesAfterTheChecksAndMayDeclineTheJob) {
    appendPrinter(u"Etikettendrucker", 0, 0, m_offsets);
    JudgeTable table = judges(1);
    int asked = 0;
    // Makes a preparation step that counts its calls and gives a fixed answer; asked is captured
    // by reference, so the count outlives the returned lambda's creation.
    const auto prepare = [&](bool answer) {
        return [&asked, answer] {
            ++asked;
            return answer;
        };
    };
    PrintResult result = runPrintJob(table, m_printer, m_state, u"Etikettendrucker", {}, m_offsets,
                                     nullptr, m_progress, prepare(false));
    // false declines the job after the checks passed, before any job step or progress call.
    EXPECT_EQ(result.kind, PrintResult::Kind::Declined);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_printer.steps.empty());
    EXPECT_TRUE(m_progress.log.empty());

    // A table the checks refuse is not asked about.
    table.setCell(col::Vorname, 1, u"");
    result = runPrintJob(table, m_printer, m_state, u"Etikettendrucker", {}, m_offsets, nullptr,
                         m_progress, prepare(true));
    EXPECT_EQ(result.kind, PrintResult::Kind::Refused);
    // Still 1: refused rows end the run before the preparation is asked.
    EXPECT_EQ(asked, 1);
}

TEST_F(PrintRun, AMissingOffsetFileEndsBeforeTheJob) {
    fs::remove(m_offsets);
    JudgeTable table = judges(1);
    // The missing file raises FileError out of the run instead of giving a result, and nothing
    // reaches the printer or the progress display.
    EXPECT_THROW(print(table), FileError);
    EXPECT_TRUE(m_printer.steps.empty());
    EXPECT_TRUE(m_progress.log.empty());
}

} // namespace
} // namespace jurix
