#include "attendance/Anwesenheitsdialoge.h"

#include <QFileDialog>

namespace jurix {
namespace {

const char* const TitelMeldedatei = "Abschnitte aus der Meldedatei lesen";
const char* const FilterMeldedatei =
    "DSV- und Lenex-Dateien (*.dsv6 *.dsv7 *.dsv8 *.lef *.lxf *.xml *.zip);;alle Dateien (*)";
const char* const TitelBericht = "Bericht speichern";
const char* const FilterBericht = "csv-Dateien (*.csv);;PDF-Dateien (*.pdf)";
const char* const EndungPdf = ".pdf";
const char* const EndungCsv = ".csv";

std::optional<QString> gewaehlt(const QString& datei) {
    if (datei.isEmpty()) {
        return std::nullopt;
    }
    return datei;
}

} // namespace

std::optional<QString> QtAnwesenheitsdialoge::meldedateiOeffnen(QWidget* eltern,
                                                                const QString& ordner) {
    return gewaehlt(QFileDialog::getOpenFileName(eltern, QString::fromUtf8(TitelMeldedatei), ordner,
                                                 QString::fromUtf8(FilterMeldedatei)));
}

std::optional<QString> QtAnwesenheitsdialoge::berichtSpeichern(QWidget* eltern,
                                                               const QString& vorschlag) {
    QString filter;
    QString datei = QFileDialog::getSaveFileName(eltern, QString::fromUtf8(TitelBericht), vorschlag,
                                                 QString::fromUtf8(FilterBericht), &filter);
    // A name without its ending gets the one of the chosen kind.
    if (!datei.isEmpty() && !datei.endsWith(QString::fromLatin1(EndungPdf), Qt::CaseInsensitive) &&
        !datei.endsWith(QString::fromLatin1(EndungCsv), Qt::CaseInsensitive)) {
        datei +=
            QString::fromLatin1(filter.contains(QStringLiteral("pdf")) ? EndungPdf : EndungCsv);
    }
    return gewaehlt(datei);
}

} // namespace jurix
