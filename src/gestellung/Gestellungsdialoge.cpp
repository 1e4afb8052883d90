#include "gestellung/Gestellungsdialoge.h"

#include <QFileDialog>

namespace jurix {
namespace {

const char* const TitelMeldungen = "Meldungen des Wettkampfs \u00f6ffnen";
const char* const FilterMeldungen =
    "Lenex- und DSV-Meldedateien (*.lef *.lxf *.dsv6 *.dsv7 *.dsv8 *.xml *.zip);;alle Dateien "
    "(*)";
const char* const TitelBericht = "Bericht der Kampfrichtergestellung speichern";
const char* const FilterPdf = "PDF-Dateien (*.pdf)";
const char* const FilterCsv = "csv-Dateien (*.csv)";
const char* const EndungPdf = ".pdf";
const char* const EndungCsv = ".csv";

} // namespace

QStringList QtGestellungsdialoge::meldedateienOeffnen(QWidget* eltern, const QString& ordner) {
    return QFileDialog::getOpenFileNames(eltern, QString::fromUtf8(TitelMeldungen), ordner,
                                         QString::fromUtf8(FilterMeldungen));
}

std::optional<QString> QtGestellungsdialoge::berichtSpeichern(QWidget* eltern,
                                                              const QString& vorschlag) {
    const QString pdf = QString::fromUtf8(FilterPdf);
    QString gewaehlterFilter;
    QString datei = QFileDialog::getSaveFileName(
        eltern, QString::fromUtf8(TitelBericht), vorschlag,
        pdf + QStringLiteral(";;") + QString::fromUtf8(FilterCsv), &gewaehlterFilter);
    if (datei.isEmpty()) {
        return std::nullopt;
    }
    // The kind is read from the ending, so a name typed without one gets that of the filter.
    const QString endung = QString::fromLatin1(gewaehlterFilter == pdf ? EndungPdf : EndungCsv);
    if (!datei.endsWith(QString::fromLatin1(EndungPdf), Qt::CaseInsensitive) &&
        !datei.endsWith(QString::fromLatin1(EndungCsv), Qt::CaseInsensitive)) {
        datei += endung;
    }
    return datei;
}

} // namespace jurix
