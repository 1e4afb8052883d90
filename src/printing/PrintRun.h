#pragma once

#include "platform/Printer.h"
#include "printing/DruckerEintrag.h"
#include "printing/PrintState.h"
#include "printing/SheetFormat.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

class JudgeTable;

inline constexpr std::u16string_view JobTitle = u"Kampfrichter QR-Aufkleber";
inline constexpr std::string_view MessagePrintAborted = "Der Druck wurde abgebrochen:\n\n";
// After the sentence of a printer that is no longer installed.
inline constexpr std::string_view MessageNothingPrinted =
    "\n\nEs wurde nichts gedruckt. Die Liste der Drucker ist neu eingelesen.";

// What the window does while labels print. The window takes no input from begin() to
// end(); end() comes after every run that got that far, also after a failure.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;

    // The progress display runs from 0 to `count` and is shown.
    virtual void begin(int count) = 0;
    virtual void setPosition(int position) = 0;
    // Lets pending window messages run, so that the progress display repaints.
    virtual void processEvents() = 0;
    // Hides the progress display and takes input again.
    virtual void end() = 0;
};

// A run nobody watches: a page of the preview is drawn in a moment.
class NoProgress final : public PrintProgress {
public:
    void begin(int) override {}
    void setPosition(int) override {}
    void processEvents() override {}
    void end() override {}
};

// The calibration entry: opens the offset setup dialog and returns its result, 1 for "OK".
using Calibration = std::function<int()>;

// Asked once the table is checked and the offsets are known, right before the job begins: for
// instance where a printer that writes a file should put it, or a preview (the offsets are in
// the print state by then). false ends the run silently.
using JobPreparation = std::function<bool()>;

// The choices of a run, as the main window shows them.
struct PrintChoice {
    int format = FormatAvery;
    int startLabel = 1;
    bool breakOnClubChange = false;
    // Only these table rows, ascending; none given: every data row.
    std::optional<std::vector<int>> rows = std::nullopt;
};

// The table rows a run prints, in table order.
std::vector<int> rowsToPrint(const JudgeTable& table, const PrintChoice& choice);

// How a run ended.
struct PrintResult {
    enum class Kind {
        Printed,
        // A row failed the checks; `message` is the message for it.
        Refused,
        // No offsets for the printer and the setup dialog was not confirmed: nothing to say.
        WithoutOffsets,
        // The printer or the drawing failed during the job; it was abandoned.
        Failed,
        // The preparation of the job declined it (the user cancelled): nothing to say.
        Declined,
        // The printer was removed after the program listed it; nothing was printed and the
        // printer list needs reading again.
        PrinterGone,
    };
    Kind kind = Kind::Printed;
    // UTF-8.
    std::string message;
    // What a printed run put on paper.
    int labels = 0;
    int pages = 0;
    // Shown after the run whatever its end, like the import's warning: the stored offsets were
    // out of range and were clamped. UTF-8, empty when there is nothing to say.
    std::string warning = {};
};

// The offsets of a printer from the offset file at `offsetFile`. Without a record the
// calibration entry is asked and, after its "OK", the file is searched again; any other answer
// gives none. A failure of the file raises FileError.
std::optional<TDruckerEintrag> findOffsets(std::u16string_view printerName,
                                           const std::string& offsetFile,
                                           const Calibration& calibrate);

// The printing part of a run, once the table is checked and the offsets are known: the job
// on the printer's current printer, one label per chosen row in table order. A failure during
// the job abandons it and is reported in the result; the progress display is ended in every
// case.
PrintResult printLabels(const JudgeTable& table, Printer& printer, PrintState& state,
                        const PrintChoice& choice, PrintProgress& progress);

// The checks before a job, which the window and the command-line tool share: cleans the table
// and checks the chosen rows; the message of the first fault, none when every row may print.
std::optional<std::string> prepareRows(JudgeTable& table, const PrintChoice& choice);

// Puts a printer's stored offsets into the print state, clamped to what a sheet allows; the
// warning about the clamping, empty when they were in range.
std::string useOffsets(PrintState& state, TDruckerEintrag offsets);

// The whole print job: cleans the table, checks the chosen rows, finds the offsets of
// `printerName` (the printer the list shows, which must be the printer's current one) and prints. A
// failure of the offset file raises FileError before anything is printed.
PrintResult runPrintJob(JudgeTable& table, Printer& printer, PrintState& state,
                        std::u16string_view printerName, const PrintChoice& choice,
                        const std::string& offsetFile, const Calibration& calibrate,
                        PrintProgress& progress, const JobPreparation& prepare = {});

} // namespace jurix
