#pragma once

#include "platform/qt/PaintingPrinter.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

class QPagedPaintDevice;
class QPdfWriter;
class QSaveFile;

namespace jurix {

class SystemPrintJob;

// The printers as Qt lists them (through CUPS), plus one built-in printer that writes an A4
// PDF file. The PDF printer is always last in the list and is the default when the system has
// no printer of its own.
class QtPrinter final : public PaintingPrinter {
public:
    static constexpr std::u16string_view PdfPrinterName = u"PDF-Datei";
    static constexpr int PdfDefaultResolution = 600;

    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The file the PDF printer writes; it is replaced only when a job ends without error.
    void setPdfFileName(const QString& fileName) { m_pdfFileName = fileName; }
    // Pixels per inch for the next job; 0 keeps the device's own (600 for the PDF printer).
    void setResolution(int dpi) { m_resolution = dpi; }
    int pdfPrinterIndex() const { return static_cast<int>(m_names.size()) - 1; }
    // Position of a printer by its name, letter case ignored; -1 when it is not installed.
    int indexOf(const std::u16string& name) const;

    std::vector<std::u16string> printers() const override;
    int printerIndex() const override { return m_current; }
    void setPrinterIndex(int index) override;
    bool currentInstalled() override;
    void refreshPrinters() override;

    void setTitle(const std::u16string& title) override;
    void beginDoc() override;
    void endPage() override;
    void startPage() override;
    void endDoc() override;
    void abortDoc() override;

private:
    bool currentIsPdf() const { return m_current == pdfPrinterIndex(); }
    void readPrinters();
    QPagedPaintDevice* openPdf();
    QPagedPaintDevice* openSystemPrinter();
    void releaseJob();

    QStringList m_names;
    int m_default = 0;
    int m_current = 0;
    QString m_title;
    QString m_pdfFileName;
    int m_resolution = 0;

    std::unique_ptr<QSaveFile> m_pdfFile;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    std::unique_ptr<SystemPrintJob> m_systemJob;
    QPagedPaintDevice* m_device = nullptr;
};

} // namespace jurix
