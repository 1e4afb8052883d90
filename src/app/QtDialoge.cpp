/*
 * Builds and shows the desktop's file dialogs and printer dialog behind the Dialoge interface. The
 * three free factories set up a dialog completely and hand it back unshown; the QtDialoge methods
 * show one through gewaehlteDatei, which runs it modally and returns the first chosen file, or
 * nothing on cancel. Both save dialogs come from speichernDialog, whose SpeichernDialog refuses a
 * name in a folder that does not exist. druckerEinrichten translates between the program's PDF
 * printer name and Qt's own PDF output in both directions.
 */
#include "app/QtDialoge.h"

#include "platform/qt/QtPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace jurix {

namespace {

constexpr char kOeffnenTitel[] = "Öffnen";
constexpr char kSpeichernTitel[] = "Speichern unter";
// The program's own list first, so that opening a CSV file works as it always did. Lenex files
// also come as plain .xml and .zip files; the import tells them by their content.
constexpr const char* kCsvOeffnenFilter[] = {
    "csv-Dateien (*.csv)",
    "DSV-Dateien (*.dsv6 *.dsv7 *.dsv8)",
    "Lenex-Dateien (*.lef *.lxf *.xml *.zip)",
    "csv-, DSV- und Lenex-Dateien (*.csv *.dsv6 *.dsv7 *.dsv8 *.lef *.lxf *.xml *.zip)",
};
constexpr char kCsvDateiName[] = "Jurix-QR-Codes.csv";
constexpr const char* kCsvSpeichernFilter[] = {
    "csv-Dateien (*.CSV)",
    "Text-Dateien (*.TXT)",
    "alle Dateien (*.*)",
};
constexpr char kCsvEndung[] = "CSV";
constexpr char kPdfDateiName[] = "Kampfrichter QR-Aufkleber.pdf";
constexpr char kPdfFilter[] = "PDF-Dateien (*.pdf)";
constexpr char kPdfEndung[] = "pdf";
constexpr char kOrdnerFehlt[] = "Der Ordner \"%1\" existiert nicht.";
constexpr char kFehlerTitel[] = "Fehler";

// A save dialog that accepts a name only in a folder that exists; the file itself may be new.
class SpeichernDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Only the first selected name is checked; returning without the base accept keeps the dialog
    // open after the warning, so the user can correct the folder. An empty selection goes straight
    // to the base class.
    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QString::fromUtf8(kOrdnerFehlt)
                                         .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

std::unique_ptr<QFileDialog> speichernDialog(QWidget* parent) {
    auto dialog = std::make_unique<SpeichernDialog>(parent, QString::fromUtf8(kSpeichernTitel));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Any name: an export usually goes to a new file. Overwriting an existing one is asked.
    dialog->setFileMode(QFileDialog::AnyFile);
    // Set explicitly so that Qt asks before an existing file is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->setOption(QFileDialog::ReadOnly, false);
    return dialog;
}

// A rejected dialog and an accepted one without a selection both give nullopt; of several files
// only the first counts.
std::optional<QString> gewaehlteDatei(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::unique_ptr<QFileDialog> csvOeffnenDialog(QWidget* parent, const QString& ordner) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromUtf8(kOeffnenTitel));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const char* filter : kCsvOeffnenFilter) {
        filters << QString::fromUtf8(filter);
    }
    dialog->setNameFilters(filters);
    // The CSV filter, the first of the list, is the one shown when the dialog opens.
    dialog->selectNameFilter(filters.constFirst());
    // An empty folder leaves the dialog in the directory Qt picks itself.
    if (!ordner.isEmpty()) {
        dialog->setDirectory(ordner);
    }
    return dialog;
}

std::unique_ptr<QFileDialog> csvSpeichernDialog(QWidget* parent, const QString& vorschlag) {
    auto dialog = speichernDialog(parent);
    QStringList filters;
    for (const char* filter : kCsvSpeichernFilter) {
        filters << QString::fromUtf8(filter);
    }
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.constFirst());
    // A name typed without an ending gets this one, e.g. "liste" is saved as "liste.CSV".
    dialog->setDefaultSuffix(QString::fromUtf8(kCsvEndung));
    // A path names the folder too; a bare name stays in the dialog's own folder.
    dialog->selectFile(vorschlag.isEmpty() ? QString::fromUtf8(kCsvDateiName) : vorschlag);
    return dialog;
}

std::unique_ptr<QFileDialog> pdfSpeichernDialog(QWidget* parent) {
    auto dialog = speichernDialog(parent);
    dialog->setNameFilter(QString::fromUtf8(kPdfFilter));
    dialog->setDefaultSuffix(QString::fromUtf8(kPdfEndung));
    dialog->selectFile(QString::fromUtf8(kPdfDateiName));
    return dialog;
}

std::optional<QString> QtDialoge::csvOeffnen(QWidget* parent, const QString& ordner) {
    return gewaehlteDatei(*csvOeffnenDialog(parent, ordner));
}

std::optional<QString> QtDialoge::csvSpeichern(QWidget* parent, const QString& vorschlag) {
    return gewaehlteDatei(*csvSpeichernDialog(parent, vorschlag));
}

std::optional<QString> QtDialoge::pdfSpeichern(QWidget* parent) {
    return gewaehlteDatei(*pdfSpeichernDialog(parent));
}

std::optional<QString> QtDialoge::druckerEinrichten(QWidget* parent, const QString& drucker) {
    // The program's PDF printer is no system printer, so it is looked up nowhere: the dialog
    // starts from an empty printer switched to PDF output.
    const bool pdf =
        drucker == QString::fromStdU16String(std::u16string(QtPrinter::PdfPrinterName));
    QPrinter printer(pdf ? QPrinterInfo() : QPrinterInfo::printerInfo(drucker));
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The toolkit's own file printer stands for the program's PDF printer.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()) {
        return QString::fromStdU16String(std::u16string(QtPrinter::PdfPrinterName));
    }
    return printer.printerName();
}

void QtDialoge::zeigeFehler(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QString::fromUtf8(kFehlerTitel), text);
}

} // namespace jurix
