/*
 * Opens the system's multi-file dialog in the given folder; the filter string holds two filters
 * separated by ";;", the Lenex and DSV extensions first, then all files.
 */
#include "widgets/Meldedateiwahl.h"

#include <QFileDialog>

namespace jurix {
namespace {

const char* const TitelMeldungen = "Meldungen des Wettkampfs \u00f6ffnen";
const char* const FilterMeldungen =
    "Lenex- und DSV-Meldedateien (*.lef *.lxf *.dsv6 *.dsv7 *.dsv8 *.xml *.zip);;alle Dateien "
    "(*)";

} // namespace

QStringList meldedateienWaehlen(QWidget* eltern, const QString& ordner) {
    return QFileDialog::getOpenFileNames(eltern, QString::fromUtf8(TitelMeldungen), ordner,
                                         QString::fromUtf8(FilterMeldungen));
}

} // namespace jurix
