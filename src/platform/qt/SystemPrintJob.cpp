#include "SystemPrintJob.h"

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

constexpr const char* MeldungNichtInstalliert = "Der Drucker \"%1\" ist nicht mehr installiert.";
constexpr const char* MeldungDienstFehlt = "Der Druckdienst ist nicht erreichbar:\n%1";
constexpr const char* MeldungAngehalten =
    "Der Drucker \"%1\" ist angehalten: der Auftrag bliebe in seiner Warteschlange liegen.";
constexpr const char* MeldungGrund = "\nMeldung des Druckdienstes: %1";
constexpr const char* MeldungTemporaer =
    "Für den Drucker \"%1\" kann keine Druckdatei angelegt werden.";
constexpr const char* MeldungBeenden =
    "Der Druckauftrag auf dem Drucker \"%1\" konnte nicht abgeschlossen werden.";

QString text(const char* meldung, const QString& argument) {
    return QString::fromUtf8(meldung).arg(argument);
}

[[noreturn]] void fail(const QString& meldung) {
    throw PrinterError(meldung.toStdString());
}

// The printer's paper with the printable area as margins: drawing starts at its corner.
QPageLayout druckbereich(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setMargins(layout.minimumMargins());
    return layout;
}

#ifdef JURIX_HAVE_CUPS
void pruefeWarteschlange(const QString& name) {
    const cups::QueueStatus status = cups::queueStatus(name.toStdString());
    if (!status.serviceReachable) {
        fail(text(MeldungDienstFehlt, QString::fromStdString(status.serviceError)));
    }
    if (!status.installed) {
        throw PrinterGoneError(text(MeldungNichtInstalliert, name).toStdString());
    }
    if (status.stopped) {
        QString meldung = text(MeldungAngehalten, name);
        if (!status.reasons.empty()) {
            meldung += text(MeldungGrund, QString::fromStdString(status.reasons));
        }
        fail(meldung);
    }
}
#endif

} // namespace

SystemPrintJob::SystemPrintJob(const QString& printerName, const QString& title, int resolution)
    : m_printerName(printerName), m_title(title) {
#ifdef JURIX_HAVE_CUPS
    pruefeWarteschlange(printerName);
#else
    if (!installed(printerName)) {
        throw PrinterGoneError(text(MeldungNichtInstalliert, printerName).toStdString());
    }
#endif
    m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName),
                                           QPrinter::HighResolution);
    if (resolution > 0) {
        m_printer->setResolution(resolution);
    }
    const QPageLayout layout = druckbereich(*m_printer);
#ifdef JURIX_HAVE_CUPS
    m_file =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/jurix-qr-XXXXXX.pdf"));
    if (!m_file->open()) {
        fail(text(MeldungTemporaer, printerName));
    }
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    m_pdf->setResolution(m_printer->resolution());
    m_pdf->setPageLayout(layout);
    m_pdf->setTitle(title);
    m_pdf->setCreator(QStringLiteral("Jurix-QR"));
#else
    m_printer->setPageLayout(layout);
    m_printer->setFullPage(false);
    m_printer->setDocName(title);
#endif
}

SystemPrintJob::~SystemPrintJob() = default;

QPagedPaintDevice* SystemPrintJob::device() {
    if (m_pdf) {
        return m_pdf.get();
    }
    return m_printer.get();
}

void SystemPrintJob::submit() {
#ifdef JURIX_HAVE_CUPS
    m_pdf.reset();
    if (!m_file->flush()) {
        fail(text(MeldungBeenden, m_printerName));
    }
    cups::submitPdf(m_printerName.toStdString(), m_file->fileName().toStdString(),
                    m_title.toStdString());
#endif
}

void SystemPrintJob::abort() {
    // A job drawn into a file reaches nobody until submit(); the file goes with the job.
    if (!m_pdf && m_printer) {
        m_printer->abort();
    }
}

bool SystemPrintJob::installed(const QString& printerName) {
#ifdef JURIX_HAVE_CUPS
    // When the service cannot be asked, the job itself will say so.
    return cups::queueStatus(printerName.toStdString()).installed;
#else
    return QPrinterInfo::availablePrinterNames().contains(printerName);
#endif
}

} // namespace jurix
