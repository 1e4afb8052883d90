#pragma once

#include "platform/Canvas.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// The printer refused something during a job (begin, a page, the end). The text is German and
// is shown to the user as it stands.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The chosen printer is no longer installed: the system's printers can change while the
// program runs.
class PrinterGoneError : public PrinterError {
public:
    using PrinterError::PrinterError;
};

// What the user reads about a printer that is no longer installed, with its name (UTF-8). The
// print run, the test print and the system's print jobs all say it in these words.
std::string printerNotInstalledMessage(std::u16string_view printerName);

// The system's printers and the print job on the current one.
class Printer {
public:
    virtual ~Printer() = default;

    // Names of the installed printers, in the platform's own order.
    virtual std::vector<std::u16string> printers() const = 0;
    // Position of the current printer in printers(); at start the system's default printer.
    virtual int printerIndex() const = 0;
    // -1 (or any position outside the list) selects the system's default printer.
    virtual void setPrinterIndex(int index) = 0;
    // Whether the current printer is still installed; the system is asked anew each time.
    virtual bool currentInstalled() { return true; }
    // Reads the installed printers again. The current printer stays current while it is
    // installed; otherwise the system's default printer becomes the current one.
    virtual void refreshPrinters() {}

    virtual void setTitle(const std::u16string& title) = 0;
    // Starts the job on the current printer; its first page is open. Throws PrinterError.
    virtual void beginDoc() = 0;
    // Closes the open page. Throws PrinterError.
    virtual void endPage() = 0;
    // Opens the next page after endPage(). Throws PrinterError.
    virtual void startPage() = 0;
    // Closes the last page and hands the job to the printer. Throws PrinterError.
    virtual void endDoc() = 0;
    // Drops the open job: nothing of it is printed or left behind. Never throws.
    virtual void abortDoc() = 0;
    virtual bool printing() const = 0;

    // The drawing surface of the open job.
    virtual Canvas& canvas() = 0;
};

} // namespace jurix
