/*
 * Implements the dialog interface with the system's file dialogs. A meet file is picked with a
 * filter for DSV and Lenex endings, while choosing a report's path and confirming its save are
 * handed to the report dialog helpers.
 */
#include "attendance/Anwesenheitsdialoge.h"

#include "report/ui/ReportDialog.h"

#include <QFileDialog>

namespace jurix {
namespace {

const char* const TitelMeldedatei = "Abschnitte aus der Meldedatei lesen";
const char* const FilterMeldedatei =
    "DSV- und Lenex-Dateien (*.dsv6 *.dsv7 *.dsv8 *.lef *.lxf *.xml *.zip);;alle Dateien (*)";
const char* const TitelBericht = "Bericht speichern";

// QFileDialog gives an empty string when the user cancels, and this turns that into no value, so
// callers test one optional instead of an empty name.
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
    return askReportPath(eltern, QString::fromUtf8(TitelBericht), vorschlag);
}

// The parent widget is not used; the confirmation gets only the file name.
void QtAnwesenheitsdialoge::berichtGespeichert(QWidget*, const QString& datei) {
    confirmReportSaved(datei);
}

} // namespace jurix
