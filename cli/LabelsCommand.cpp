// jurix-qr-cli labels: prints every row of a CSV file as label sheets, to a PDF file or to an
// installed printer, as the desktop program's print run would.
#include "CliSupport.h"
#include "Commands.h"
#include "GuiApplication.h"
#include "RowList.h"
#include "TableLoading.h"

#include "platform/qt/QtPrinter.h"
#include "printing/OffsetFile.h"
#include "printing/PrintRun.h"
#include "printing/PrintState.h"
#include "shared/FilePath.h"

#include <QString>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace jurix::cli {
namespace {

// "%1" in these messages is replaced by the printer's name through withName.
constexpr std::string_view MessageNotCalibrated =
    "Der Drucker \"%1\" ist noch nicht kalibriert.\n"
    "Bitte stellen Sie zuerst im Programm mit \"kalibrieren\" seine Verschiebung ein.";
constexpr std::string_view MessagePrinterGone = "Der Drucker \"%1\" ist nicht installiert.";
constexpr std::string_view MessageOutputFileMissing =
    "Der Drucker \"%1\" braucht eine Ausgabedatei (-o).";

// havePrinter records that --printer was given at all, apart from the name's text. A dpi of 0
// means --dpi was absent, and offsets defaults to OffsetFileName.
struct LabelsOptions {
    std::string input;
    std::string output;
    std::string printer;
    bool havePrinter = false;
    PrintChoice choice;
    int dpi = 0;
    std::string offsets = std::string(OffsetFileName);
};

// --start is only stored during the loop and checked afterwards, so "--start 40 --sheet herma" is
// checked against the Herma sheet, not the default one.
LabelsOptions parseOptions(std::span<char* const> args) {
    LabelsOptions options;
    std::string startText;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "-o" || arg == "--output") {
            options.output = reader.value(arg);
        } else if (arg == "--printer") {
            options.printer = reader.value(arg);
            options.havePrinter = true;
        } else if (arg == "--sheet") {
            const std::string sheet = reader.value(arg);
            if (sheet == "avery") {
                options.choice.format = FormatAvery;
            } else if (sheet == "herma") {
                options.choice.format = FormatHerma;
            } else {
                throw UsageError("Unbekanntes Etikettenformat: \"" + sheet +
                                 "\" (erlaubt: avery, herma).");
            }
        } else if (arg == "--start") {
            // Checked once the sheet is known, whichever option comes first.
            startText = reader.value(arg);
        } else if (arg == "--club-break") {
            options.choice.breakOnClubChange = true;
        } else if (arg == "--dpi") {
            // Print resolution is limited to 72 to 2400 dots per inch.
            options.dpi = parseInt(reader.value(arg), arg, 72, 2400);
        } else if (arg == "--offsets") {
            options.offsets = reader.value(arg);
        } else if (arg == "--rows") {
            options.choice.rows = parseRows(reader.value(arg));
        } else if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        } else if (options.input.empty()) {
            options.input = std::string(arg);
        } else {
            throw UsageError(std::string(MessageOneInputFile));
        }
    }
    if (options.input.empty()) {
        throw UsageError(std::string(MessageNoInputFile));
    }
    if (options.output.empty() && !options.havePrinter) {
        throw UsageError("Bitte eine PDF-Datei mit -o oder einen Drucker mit --printer angeben.");
    }
    // The start label stays within the sheet, as the start field of the window does.
    if (!startText.empty()) {
        // The maximum that startLabelAfterFormatChange reports for the chosen format is the
        // highest start label allowed, so --start accepts 1 up to that number.
        const int lastLabel = startLabelAfterFormatChange(options.choice.format, 1).maximum;
        options.choice.startLabel = parseInt(startText, "--start", 1, lastLabel);
    }
    return options;
}

// Puts the name into the "%1" of the text through QString::arg and returns the result as UTF-8.
std::string withName(std::string_view text, const std::u16string& name) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .arg(QString::fromStdU16String(name))
        .toStdString();
}

// Chooses the printer; with -o alone the built-in PDF printer.
std::u16string choosePrinter(QtPrinter& printer, const LabelsOptions& options) {
    // Without --printer, the PDF printer stays selected.
    int index = printer.pdfPrinterIndex();
    if (options.havePrinter) {
        const std::u16string wanted = QString::fromStdString(options.printer).toStdU16String();
        index = printer.indexOf(wanted);
        if (index < 0) {
            throw UsageError(withName(MessagePrinterGone, wanted));
        }
    }
    // Two rules follow: the PDF printer needs -o, and a real printer must not get it. Example:
    // "--printer X" with X installed and "-o a.pdf" is refused.
    if (index == printer.pdfPrinterIndex() && options.output.empty()) {
        throw UsageError(withName(MessageOutputFileMissing, printer.printers()[index]));
    }
    if (index != printer.pdfPrinterIndex() && !options.output.empty()) {
        // Only reached when --printer named a non-PDF printer, so options.printer holds that name.
        throw UsageError("-o gilt nur für den PDF-Drucker, nicht für \"" + options.printer + "\".");
    }
    printer.setPrinterIndex(index);
    printer.setPdfFileName(QString::fromStdString(options.output));
    // When --dpi was not given, 0 is passed on unchanged.
    printer.setResolution(options.dpi);
    return printer.printers()[static_cast<std::size_t>(index)];
}

// The stored offsets of the printer; a missing file holds none.
std::optional<TDruckerEintrag> storedOffsets(const std::u16string& printerName,
                                             const std::string& path) {
    // The error_code overload does not throw; on an error exists returns false, so an unreadable
    // location counts as no file.
    std::error_code error;
    if (!std::filesystem::exists(pathFromUtf8(path), error)) {
        return std::nullopt;
    }
    // Even with the file present, the printer may have no entry in it.
    return findOffsets(printerName, path, nullptr);
}

// A progress line on standard error, once a run has taken a few seconds.
class ProgressLine final : public PrintProgress {
public:
    // Resets the count and both clocks at the start of each run.
    void begin(int count) override {
        m_total = count;
        m_start = Clock::now();
        m_lastReport = m_start;
    }
    void setPosition(int position) override {
        const auto now = Clock::now();
        // Silent for the first 3 seconds, then at most one line per second. Example: a 6-second
        // run prints at about seconds 3, 4 and 5.
        if (now - m_start < QuietPeriod || now - m_lastReport < Interval) {
            return;
        }
        m_lastReport = now;
        m_shown = true;
        std::cerr << "Etikett " << position << " von " << m_total << " ...\n";
    }
    void processEvents() override {}
    // The total is printed only when a progress line appeared, so short runs stay silent.
    void end() override {
        if (m_shown) {
            std::cerr << m_total << " Etiketten gedruckt.\n";
        }
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto QuietPeriod = std::chrono::seconds(3);
    static constexpr auto Interval = std::chrono::seconds(1);

    int m_total = 0;
    Clock::time_point m_start;
    Clock::time_point m_lastReport;
    bool m_shown = false;
};

} // namespace

int runLabelsCommand(std::span<char* const> args) {
    const LabelsOptions options = parseOptions(args);

    // Kept until return so fonts and printers stay usable; it is null when an application object
    // already exists.
    const auto app = guiApplication();

    TableEditor editor = loadTable(options.input);
    JudgeTable& table = editor.table();
    if (options.choice.rows) {
        // Asked-for row numbers are checked against the data rows before prepareRows.
        checkRowsExist(*options.choice.rows, table.dataRowCount());
    }
    if (const auto fault = prepareRows(table, options.choice)) {
        std::cerr << *fault << "\n";
        return ExitRefused;
    }

    QtPrinter printer;
    const std::u16string printerName = choosePrinter(printer, options);
    const std::optional<TDruckerEintrag> offsets = storedOffsets(printerName, options.offsets);
    // A PDF file needs no calibration; a real printer does.
    if (!offsets && options.output.empty()) {
        std::cerr << withName(MessageNotCalibrated, printerName) << "\n";
        return ExitRefused;
    }
    PrintState state;
    if (offsets) {
        // A warning from useOffsets is shown, but printing still goes ahead.
        if (const std::string warning = useOffsets(state, *offsets); !warning.empty()) {
            std::cerr << warning << "\n";
        }
    }

    ProgressLine progress;
    const PrintResult result = printLabels(table, printer, state, options.choice, progress);
    if (result.kind != PrintResult::Kind::Printed) {
        // The printer, the print service or the file refused the job: nothing was printed.
        std::cerr << result.message << "\n";
        return ExitRefused;
    }
    return ExitOk;
}

} // namespace jurix::cli
