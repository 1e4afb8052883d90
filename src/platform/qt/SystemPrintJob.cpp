/*
 * Opens a job on a named system printer. With CUPS, the constructor checks the queue, the job is
 * drawn into a temporary PDF with the printer's printable page layout, and submit() flushes that
 * file and hands it to CUPS. Without CUPS, the printer name is checked against Qt's list and the
 * job is drawn on the QPrinter directly: submit() then does nothing, and abort() cancels the
 * QPrinter. device() returns whichever device is in use. A printer that is no longer installed
 * raises PrinterGoneError.
 */
#include "SystemPrintJob.h"

#include "PrinterFailure.h"

#include "platform/Printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#ifdef JURIX_HAVE_CUPS
#include "CupsQueue.h"
#endif

namespace jurix {

namespace {

constexpr const char* MessageServiceUnreachable = "Der Druckdienst ist nicht erreichbar:\n%1";
constexpr const char* MessageStopped =
    "Der Drucker \"%1\" ist angehalten: der Auftrag bliebe in seiner Warteschlange liegen.";
constexpr const char* MessageReason = "\nMeldung des Druckdienstes: %1";
constexpr const char* MessageNoPrintFile =
    "Für den Drucker \"%1\" kann keine Druckdatei angelegt werden.";

[[noreturn]] void failGone(const QString& printerName) {
    // The message comes from printerNotInstalledMessage, so this case can be told apart from other
    // failures by its type.
    throw PrinterGoneError(printerNotInstalledMessage(printerName.toStdU16String()));
}

// The printer's paper with the printable area as margins: drawing starts at its corner.
QPageLayout printableArea(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    // The units are set first, because minimumMargins comes back in the layout's units. The
    // margins then equal the unprintable border.
    layout.setUnits(QPageLayout::Point);
    layout.setMargins(layout.minimumMargins());
    return layout;
}

#ifdef JURIX_HAVE_CUPS
void checkQueue(const QString& name) {
    // The service is checked first, since installed and stopped mean nothing without its answer. A
    // stopped queue adds the service's reasons on a new line when it gives any.
    const cups::QueueStatus status = cups::queueStatus(name.toStdString());
    if (!status.serviceReachable) {
        failPrinter(MessageServiceUnreachable, QString::fromStdString(status.serviceError));
    }
    if (!status.installed) {
        failGone(name);
    }
    if (status.stopped) {
        QString message = printerMessage(MessageStopped, name);
        if (!status.reasons.empty()) {
            message += printerMessage(MessageReason, QString::fromStdString(status.reasons));
        }
        failPrinter(message);
    }
}
#endif

} // namespace

SystemPrintJob::SystemPrintJob(const QString& printerName, const QString& title, int resolution)
    : m_printerName(printerName), m_title(title) {
#ifdef JURIX_HAVE_CUPS
    checkQueue(printerName);
#else
    if (!installed(printerName)) {
        failGone(printerName);
    }
#endif
    m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName),
                                           QPrinter::HighResolution);
    // Only a positive resolution replaces the one that HighResolution mode chooses.
    if (resolution > 0) {
        m_printer->setResolution(resolution);
    }
    const QPageLayout layout = printableArea(*m_printer);
#ifdef JURIX_HAVE_CUPS
    m_file =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/jurix-qr-XXXXXX.pdf"));
    if (!m_file->open()) {
        failPrinter(MessageNoPrintFile, printerName);
    }
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    // The PDF takes the printer's resolution, so device pixels match what the printer itself would
    // use.
    m_pdf->setResolution(m_printer->resolution());
    m_pdf->setPageLayout(layout);
    m_pdf->setTitle(title);
    m_pdf->setCreator(QStringLiteral("Jurix-QR"));
#else
    // Without CUPS, the QPrinter gets the printable-area layout, and fullPage false puts the
    // origin at the printable corner.
    m_printer->setPageLayout(layout);
    m_printer->setFullPage(false);
    m_printer->setDocName(title);
#endif
}

SystemPrintJob::~SystemPrintJob() = default;

QPagedPaintDevice* SystemPrintJob::device() {
    // m_pdf is set only in a CUPS build, until submit() resets it.
    if (m_pdf) {
        return m_pdf.get();
    }
    return m_printer.get();
}

void SystemPrintJob::submit() {
#ifdef JURIX_HAVE_CUPS
    // The writer is destroyed first so that it completes the PDF. The file stays open, so the
    // temporary file still exists while CUPS is given its name.
    m_pdf.reset();
    if (!m_file->flush()) {
        failPrinter(MessageEndFailed, m_printerName);
    }
    cups::submitPdf(m_printerName.toStdString(), m_file->fileName().toStdString(),
                    m_title.toStdString());
#endif
}

void SystemPrintJob::abort() {
    // A job drawn into a file reaches nobody until submit(); the file goes with the job.
    if (!m_pdf && m_printer) {
        // In a CUPS build m_pdf is set until submit, so this branch runs only for a directly used
        // QPrinter.
        m_printer->abort();
    }
}

bool SystemPrintJob::installed(const QString& printerName) {
#ifdef JURIX_HAVE_CUPS
    // When the service cannot be asked, the job itself will say so.
    return cups::queueStatus(printerName.toStdString()).installed;
#else
    // The name must match exactly, letter case included.
    return QPrinterInfo::availablePrinterNames().contains(printerName);
#endif
}

} // namespace jurix
