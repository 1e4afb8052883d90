#pragma once

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QTemporaryFile;

namespace jurix {

// A job on one of the system's printers. The page's origin is the corner of the area the
// printer reports as printable, so that positions in millimetres land there and the stored
// offsets only correct the printer's own mechanics.
//
// With the system's print service the job is drawn into a PDF file of the printer's paper and
// handed over when it ends; the service's answer is checked, so a refused job is an error and
// not lost in silence. Elsewhere the toolkit's printer is used directly.
class SystemPrintJob {
public:
    // Opens the job; a printer that is gone or halted raises PrinterError (PrinterGoneError
    // when it is no longer installed). resolution 0 keeps the printer's own.
    SystemPrintJob(const QString& printerName, const QString& title, int resolution);
    ~SystemPrintJob();
    SystemPrintJob(const SystemPrintJob&) = delete;
    SystemPrintJob& operator=(const SystemPrintJob&) = delete;

    QPagedPaintDevice* device();
    // Hands the drawn job to the printer, after the painter has ended. Raises PrinterError.
    void submit();
    // Drops the job while the painter is still active: nothing reaches the printer.
    void abort();

    // Whether the printer is still installed. The print service's list is asked each time.
    static bool installed(const QString& printerName);

private:
    QString m_printerName;
    QString m_title;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
};

} // namespace jurix
