#include "gestellung/Gestellungsdialoge.h"

#include "report/ui/ReportDialog.h"

#include <QFileDialog>

namespace jurix {
namespace {

const char* const TitelMeldungen = "Meldungen des Wettkampfs \u00f6ffnen";
const char* const FilterMeldungen =
    "Lenex- und DSV-Meldedateien (*.lef *.lxf *.dsv6 *.dsv7 *.dsv8 *.xml *.zip);;alle Dateien "
    "(*)";
const char* const TitelBericht = "Bericht der Kampfrichtergestellung speichern";

} // namespace

QStringList QtGestellungsdialoge::meldedateienOeffnen(QWidget* eltern, const QString& ordner) {
    return QFileDialog::getOpenFileNames(eltern, QString::fromUtf8(TitelMeldungen), ordner,
                                         QString::fromUtf8(FilterMeldungen));
}

std::optional<QString> QtGestellungsdialoge::berichtSpeichern(QWidget* eltern,
                                                              const QString& vorschlag) {
    return askReportPath(eltern, QString::fromUtf8(TitelBericht), vorschlag);
}

} // namespace jurix
