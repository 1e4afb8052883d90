/*
 * Asks for a report's save path in a Qt file dialog that offers the PDF printout and the CSV file,
 * and then tells the user where the report went. endingOf maps a chosen filter to its ending, and
 * withEnding swaps a name's ending when the user changes the filter while the dialog is open. Once
 * the dialog is accepted, a path with neither ending gets the ending of the selected filter.
 */
#include "ReportDialog.h"

#include "report/ReportFile.h"

#include "messages/ZeigeHinweis.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace jurix {
namespace {

const char* const FilterPdf = "PDF-Dateien (*.pdf)";
const char* const FilterCsv = "csv-Dateien (*.csv)";
const char* const EndungPdf = ".pdf";
const char* const EndungCsv = ".csv";
const char* const TextGespeichert = "Der Bericht wurde gespeichert:\n%1";

// Any filter other than the PDF one yields the CSV ending.
QString endingOf(const QString& filter) {
    return QString::fromLatin1(filter == QString::fromUtf8(FilterPdf) ? EndungPdf : EndungCsv);
}

bool hasReportEnding(const QString& name) {
    return name.endsWith(QString::fromLatin1(EndungPdf), Qt::CaseInsensitive) ||
           name.endsWith(QString::fromLatin1(EndungCsv), Qt::CaseInsensitive);
}

// The name with the ending of `filter` in place of a report ending it has.
QString withEnding(const QString& name, const QString& filter) {
    QString stem = name;
    if (hasReportEnding(stem)) {
        // Chopping by the PDF ending's length works for both endings, since each has four
        // characters: "liste.csv" becomes "liste" and then takes the new ending.
        stem.chop(static_cast<int>(std::char_traits<char>::length(EndungPdf)));
    }
    return stem + endingOf(filter);
}

} // namespace

std::optional<QString> askReportPath(QWidget* parent, const QString& title,
                                     const QString& proposal) {
    const QString pdf = QString::fromUtf8(FilterPdf);
    const QString csv = QString::fromUtf8(FilterCsv);
    QFileDialog dialog(parent, title, QFileInfo(proposal).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({pdf, csv});
    // The kind shown first is the one the proposed name asks for.
    dialog.selectNameFilter(isPdfName(proposal.toStdString()) ? pdf : csv);
    dialog.selectFile(QFileInfo(proposal).fileName());
    // Keeps the name field in step with the filter while the dialog is open. Choosing CSV turns
    // "bericht.pdf" into "bericht.csv" and "bericht" into "bericht.csv"; an empty field stays
    // empty.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         const QStringList chosen = dialog.selectedFiles();
                         const QString name =
                             chosen.isEmpty() ? QString() : QFileInfo(chosen.front()).fileName();
                         if (!name.isEmpty()) {
                             dialog.selectFile(withEnding(name, filter));
                         }
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString path = dialog.selectedFiles().front();
    // Endings are matched case-insensitively, so "Liste.PDF" is kept as typed, while "liste" under
    // the CSV filter becomes "liste.csv".
    if (!hasReportEnding(path)) {
        path += endingOf(dialog.selectedNameFilter());
    }
    return path;
}

void confirmReportSaved(const QString& path) {
    ZeigeHinweis(
        QString::fromUtf8(TextGespeichert).arg(QDir::toNativeSeparators(path)).toStdU16String(), 1,
        1, TSchalterKind::OK, TSchalterKind::Custom, TSchalterKind::Custom, TSchalterKind::Custom,
        'I');
}

} // namespace jurix
