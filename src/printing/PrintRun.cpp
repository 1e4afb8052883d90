#include "printing/PrintRun.h"

#include "LabelLayout.h"
#include "ModuleBitmap.h"

#include "printing/OffsetFile.h"
#include "printing/PagePlan.h"
#include "printing/RowChecks.h"
#include "table/JudgeTable.h"
#include "table/TableCleaning.h"

#include <algorithm>

namespace jurix {

namespace {

constexpr int CalibrationConfirmed = 1;

// The enlargement of a code before it is stretched onto the label: a whole multiple of the
// module count, about half the width of the printed square.
int enlargement(int bitmapWidth, int targetWidth) {
    if (bitmapWidth >= targetWidth) {
        // More modules than pixels in 22 mm: the code goes on as it is rather than leaving the
        // previous label's code in the copy.
        return 1;
    }
    const long double factor = roundHalfEven(static_cast<long double>(targetWidth) /
                                             (2.0L * static_cast<long double>(bitmapWidth)));
    return std::max(1, static_cast<int>(factor));
}

// One run over the table: the print state, the club of the last label and the two code
// bitmaps, as the main window keeps them.
class LabelRun {
public:
    LabelRun(const JudgeTable& table, Printer& printer, PrintState& state,
             const PrintChoice& choice, PrintProgress& progress)
        : m_table(table), m_printer(printer), m_state(state), m_choice(choice),
          m_progress(progress) {}

    // Prints the rows and returns the number of pages.
    int run(const std::vector<int>& rows) {
        m_printer.setTitle(std::u16string(JobTitle));
        m_progress.processEvents();
        m_printer.beginDoc();
        m_previousClub = std::string(NoClub);
        Canvas& canvas = m_printer.canvas();
        canvas.setFont(labelFont());
        canvas.setTransparentBackground();
        m_progress.processEvents();
        m_state.densityX = canvas.pixelsPerInchX();
        m_state.densityY = canvas.pixelsPerInchY();
        int position = 0;
        for (const int row : rows) {
            m_progress.setPosition(++position);
            printLabel(row);
        }
        m_printer.endDoc();
        return m_pages;
    }

private:
    void printLabel(int number) {
        const TableRow& row = m_table.row(number);
        if (advanceLabel(m_state, m_choice.breakOnClubChange, clubForPageBreak(row[col::Verein]),
                         m_previousClub)) {
            m_printer.endPage();
            m_printer.startPage();
            ++m_pages;
        }
        Canvas& canvas = m_printer.canvas();
        drawLabelTexts(canvas, m_state,
                       {row[col::Familienname], row[col::Vorname], row[col::Verein]});
        m_code = moduleBitmapOf(row);
        m_progress.processEvents();
        drawCode(canvas);
    }

    void drawCode(Canvas& canvas) {
        const int w = m_code.width();
        const int h = m_code.height();
        if (w <= 0 || h <= 0) {
            // No symbol: the checks refuse such rows before the job begins.
            return;
        }
        const DeviceRect target = codeRect(m_state);
        const int k = enlargement(w, target.width);
        m_enlargedCode.setSize(k * w, k * h);
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                const std::uint32_t pixel = m_code.pixel(c, r);
                for (int j = 0; j < k; ++j) {
                    for (int i = 0; i < k; ++i) {
                        m_enlargedCode.setPixel(k * c + i, k * r + j, pixel);
                    }
                }
            }
        }
        canvas.stretchDraw(
            target, {m_enlargedCode.width(), m_enlargedCode.height(), m_enlargedCode.pixels()});
    }

    const JudgeTable& m_table;
    Printer& m_printer;
    PrintState& m_state;
    const PrintChoice& m_choice;
    PrintProgress& m_progress;
    std::string m_previousClub;
    int m_pages = 1;
    ModuleBitmap m_code;
    ModuleBitmap m_enlargedCode;
};

// Ends the progress display whichever way the job ends.
class ProgressDisplay {
public:
    ProgressDisplay(PrintProgress& progress, int count) : m_progress(progress) {
        m_progress.begin(count);
    }
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;
    ~ProgressDisplay() { m_progress.end(); }

private:
    PrintProgress& m_progress;
};

PrintResult printerGone(std::u16string_view printerName) {
    return {PrintResult::Kind::PrinterGone,
            printerNotInstalledMessage(printerName) + std::string(MessageNothingPrinted)};
}

} // namespace

std::optional<TDruckerEintrag> findOffsets(std::u16string_view printerName,
                                           const std::string& offsetFile,
                                           const Calibration& calibrate) {
    while (true) {
        if (auto found = findPrinter(printerName, offsetFile)) {
            return found->record;
        }
        if (!calibrate || calibrate() != CalibrationConfirmed) {
            return std::nullopt;
        }
    }
}

std::vector<int> rowsToPrint(const JudgeTable& table, const PrintChoice& choice) {
    if (choice.rows) {
        return *choice.rows;
    }
    std::vector<int> all(static_cast<std::size_t>(table.dataRowCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<int>(i) + 1;
    }
    return all;
}

PrintResult printLabels(const JudgeTable& table, Printer& printer, PrintState& state,
                        const PrintChoice& choice, PrintProgress& progress) {
    const std::vector<int> rows = rowsToPrint(table, choice);
    ProgressDisplay display(progress, static_cast<int>(rows.size()));
    progress.setPosition(0);
    applySheetFormat(state, SheetFormats.at(static_cast<std::size_t>(choice.format)));
    setStartLabel(state, choice.startLabel);
    PrintResult result;
    result.labels = static_cast<int>(rows.size());
    try {
        result.pages = LabelRun(table, printer, state, choice, progress).run(rows);
    } catch (const PrinterGoneError& error) {
        printer.abortDoc();
        return {PrintResult::Kind::PrinterGone, std::string(MessagePrintAborted) + error.what()};
    } catch (const std::exception& error) {
        // Nothing of a broken job goes to the printer.
        printer.abortDoc();
        return {PrintResult::Kind::Failed, std::string(MessagePrintAborted) + error.what()};
    }
    return result;
}

std::optional<std::string> prepareRows(JudgeTable& table, const PrintChoice& choice) {
    cleanAllCells(table);
    return checkRows(table, rowsToPrint(table, choice));
}

std::string useOffsets(PrintState& state, TDruckerEintrag offsets) {
    std::string warning = clampOffsets(offsets);
    state.offsetX = offsets.VersatzHorizontal;
    state.offsetY = offsets.VersatzVertikal;
    return warning;
}

PrintResult runPrintJob(JudgeTable& table, Printer& printer, PrintState& state,
                        std::u16string_view printerName, const PrintChoice& choice,
                        const std::string& offsetFile, const Calibration& calibrate,
                        PrintProgress& progress, const JobPreparation& prepare) {
    if (auto fault = prepareRows(table, choice)) {
        return {PrintResult::Kind::Refused, *fault};
    }
    // Before the offsets: a printer that is gone needs no calibration.
    if (!printer.currentInstalled()) {
        return printerGone(printerName);
    }
    std::optional<TDruckerEintrag> offsets = findOffsets(printerName, offsetFile, calibrate);
    if (!offsets) {
        return {PrintResult::Kind::WithoutOffsets, {}};
    }
    // Known to the preparation too: a preview shows the labels where they will print.
    const std::string warning = useOffsets(state, *offsets);
    if (prepare && !prepare()) {
        return {PrintResult::Kind::Declined, {}};
    }
    PrintResult result = printLabels(table, printer, state, choice, progress);
    result.warning = warning;
    return result;
}

} // namespace jurix
