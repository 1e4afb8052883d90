/*
 * Keeps the names of the system's printers with the PDF printer appended last, the default and
 * chosen index into that list, and at most one open job. beginDoc opens either a QPdfWriter on a
 * QSaveFile or a SystemPrintJob and starts painting on its device. startPage adds pages, and
 * endDoc ends painting, commits the file or submits the system job, then releases every job
 * member. abortDoc drops the job instead. Each failure is raised as PrinterError, naming either
 * the printer or the PDF file.
 */
#include "platform/qt/QtPrinter.h"

#include "PrinterFailure.h"
#include "SystemPrintJob.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace jurix {

namespace {

constexpr const char* MessageNoPdfFile = "Für den Drucker \"%1\" ist keine Ausgabedatei angegeben.";
constexpr const char* MessagePdfNotWritable = "Die PDF-Datei \"%1\" kann nicht geschrieben werden.";
constexpr const char* MessageBeginFailed =
    "Der Drucker \"%1\" kann den Druckauftrag nicht beginnen.";
constexpr const char* MessagePageFailed = "Der Drucker \"%1\" kann keine neue Seite beginnen.";
constexpr const char* MessageNoJob = "Es ist kein Druckauftrag offen.";

} // namespace

QtPrinter::QtPrinter() {
    readPrinters();
    // The list must be read first, because the chosen printer starts out as the default found in
    // it.
    m_current = m_default;
}

void QtPrinter::readPrinters() {
    m_names = QPrinterInfo::availablePrinterNames();
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    m_names.append(QString::fromStdU16String(std::u16string(PdfPrinterName)));
    // Only the PDF entry is listed, so the system has no printer, and index 0 is the PDF printer
    // itself.
    if (m_names.size() == 1) {
        m_default = 0;
    } else {
        // A system with printers but no default one prints on the first it lists.
        m_default = std::max(0, static_cast<int>(m_names.indexOf(systemDefault)));
        // A system printer that carries the PDF printer's name must not make the PDF printer the
        // default while real printers exist.
        if (m_default == pdfPrinterIndex()) {
            m_default = 0;
        }
    }
}

bool QtPrinter::currentInstalled() {
    // The PDF printer counts as always installed, while a system printer is asked about afresh on
    // each call.
    return currentIsPdf() || SystemPrintJob::installed(m_names[m_current]);
}

void QtPrinter::refreshPrinters() {
    // The name is kept because rereading can shift the positions. The chosen printer is found
    // again by its exact name, and the default is used when it has gone.
    const QString current = m_names[m_current];
    readPrinters();
    const int index = static_cast<int>(m_names.indexOf(current));
    m_current = index >= 0 ? index : m_default;
}

QtPrinter::~QtPrinter() {
    // An open job must end here, while the devices still exist and before the painter in the base
    // class goes.
    abortDoc();
}

int QtPrinter::indexOf(const std::u16string& name) const {
    const QString wanted = QString::fromStdU16String(name);
    for (int i = 0; i < m_names.size(); ++i) {
        // Letter case is ignored, and the first match in list order wins.
        if (m_names[i].compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

std::vector<std::u16string> QtPrinter::printers() const {
    std::vector<std::u16string> names;
    names.reserve(static_cast<std::size_t>(m_names.size()));
    for (const QString& name : m_names) {
        names.push_back(name.toStdU16String());
    }
    return names;
}

void QtPrinter::setPrinterIndex(int index) {
    // Any index outside the list, including the -1 that indexOf gives, falls back to the default
    // printer.
    m_current = (index >= 0 && index < m_names.size()) ? index : m_default;
}

void QtPrinter::setTitle(const std::u16string& title) {
    m_title = QString::fromStdU16String(title);
}

void QtPrinter::beginDoc() {
    // A job that is still open is dropped rather than finished before the new one opens.
    if (printing()) {
        abortDoc();
    }
    m_device = currentIsPdf() ? openPdf() : openSystemPrinter();
    // When the painter cannot begin, the writer, file or system job that was just made is released
    // first. A PDF job then reports its file name, and a system job reports the printer name.
    if (!startPainting(m_device)) {
        const QString name = m_names[m_current];
        releaseJob();
        failPrinter(currentIsPdf() ? MessagePdfNotWritable : MessageBeginFailed,
                    currentIsPdf() ? m_pdfFileName : name);
    }
}

QPagedPaintDevice* QtPrinter::openPdf() {
    if (m_pdfFileName.isEmpty()) {
        failPrinter(MessageNoPdfFile, m_names[m_current]);
    }
    // The old file stays until the whole job has been written.
    m_pdfFile = std::make_unique<QSaveFile>(m_pdfFileName);
    // When the file cannot be opened, it is dropped, so no job member is left behind.
    if (!m_pdfFile->open(QIODevice::WriteOnly)) {
        m_pdfFile.reset();
        failPrinter(MessagePdfNotWritable, m_pdfFileName);
    }
    m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfFile.get());
    // A resolution of 0 or below gives the PDF printer 600 pixels per inch.
    m_pdfWriter->setResolution(m_resolution > 0 ? m_resolution : PdfDefaultResolution);
    // The origin is the paper's corner: a PDF has no unprintable margin.
    m_pdfWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    m_pdfWriter->setTitle(m_title);
    m_pdfWriter->setCreator(QStringLiteral("Jurix-QR"));
    return m_pdfWriter.get();
}

QPagedPaintDevice* QtPrinter::openSystemPrinter() {
    // The SystemPrintJob constructor checks the printer and may throw, in which case m_systemJob
    // stays empty.
    m_systemJob = std::make_unique<SystemPrintJob>(m_names[m_current], m_title, m_resolution);
    return m_systemJob->device();
}

void QtPrinter::endPage() {
    // Qt closes a page only when the next one begins (or the job ends).
    if (!printing()) {
        throw PrinterError(MessageNoJob);
    }
}

void QtPrinter::startPage() {
    if (!printing()) {
        throw PrinterError(MessageNoJob);
    }
    // A page the device refuses is reported with the printer's name.
    if (!m_device->newPage()) {
        failPrinter(MessagePageFailed, m_names[m_current]);
    }
}

void QtPrinter::endDoc() {
    if (!printing()) {
        throw PrinterError(MessageNoJob);
    }
    // The order matters: the painter ends, then the writer is destroyed so it finishes the PDF in
    // the file, and only then is the file committed. If painting failed, commit is skipped and the
    // old file stays.
    bool ok = stopPainting();
    if (m_pdfFile) {
        m_pdfWriter.reset();
        ok = ok && m_pdfFile->commit();
    }
    // Both values are taken now, because releaseJob resets m_pdfFile.
    const QString name = m_pdfFile ? m_pdfFileName : m_names[m_current];
    const bool wasPdf = m_pdfFile != nullptr;
    // A job is handed to the printer only when it was drawn without error. If submit throws, the
    // job is still released and the same exception goes on to the caller.
    if (ok && m_systemJob) {
        try {
            m_systemJob->submit();
        } catch (...) {
            releaseJob();
            throw;
        }
    }
    releaseJob();
    if (!ok) {
        // A PDF job reports its file name, and a system job reports the printer name.
        failPrinter(wasPdf ? MessagePdfNotWritable : MessageEndFailed, name);
    }
}

void QtPrinter::abortDoc() {
    if (printing()) {
        // A job on a system printer is dropped while the painter is still on it.
        if (m_systemJob) {
            m_systemJob->abort();
        }
        // The painter's result is not needed, since the job is thrown away.
        stopPainting();
    }
    if (m_pdfFile) {
        m_pdfWriter.reset();
        // The writer goes first, and the save is then cancelled, so the old PDF file stays
        // untouched.
        m_pdfFile->cancelWriting();
    }
    releaseJob();
}

void QtPrinter::releaseJob() {
    // The device pointer is cleared together with the objects it pointed into. The writer is reset
    // before the file it writes to.
    m_device = nullptr;
    m_pdfWriter.reset();
    m_pdfFile.reset();
    m_systemJob.reset();
}

} // namespace jurix
