/*
 * Opens the system file dialogs for the plan window. Entry files are chosen through
 * meldedateienWaehlen. The save dialog offers four filters, and each filter's text is also the key
 * to its ending: when the chosen name ends in none of the four endings, the ending of the filter
 * picked in the dialog is appended, so the saved format follows the filter.
 */
#include "planwindow/Einsatzplandialoge.h"

#include "widgets/Meldedateiwahl.h"

#include <QFileDialog>

#include <algorithm>
#include <array>
#include <utility>

namespace jurix {
namespace {

const char* const TitelPlan = "Einsatzplan speichern";

// Each filter with the ending a name typed without one gets.
const std::array<std::pair<const char*, const char*>, 4> Filter = {{
    {"PDF-Dateien, Aushang (*.pdf)", ".pdf"},
    {"csv-Dateien (*.csv)", ".csv"},
    {"Lenex-Dateien (*.lef)", ".lef"},
    {"gepackte Lenex-Dateien (*.lxf)", ".lxf"},
}};

} // namespace

// Passes the choice on unchanged, including an empty list when nothing was chosen.
QStringList QtEinsatzplandialoge::meldedateienOeffnen(QWidget* eltern, const QString& ordner) {
    return meldedateienWaehlen(eltern, ordner);
}

std::optional<QString> QtEinsatzplandialoge::planSpeichern(QWidget* eltern,
                                                           const QString& vorschlag) {
    // Qt separates several filters in one string with ";;".
    QStringList filter;
    for (const auto& [text, endung] : Filter) {
        filter << QString::fromUtf8(text);
    }
    // Receives the text of the filter picked in the dialog, which is compared with the same
    // strings below.
    QString gewaehlterFilter;
    QString datei =
        QFileDialog::getSaveFileName(eltern, QString::fromUtf8(TitelPlan), vorschlag,
                                     filter.join(QStringLiteral(";;")), &gewaehlterFilter);
    // An empty name means the dialog was cancelled.
    if (datei.isEmpty()) {
        return std::nullopt;
    }
    // The kind is read from the ending, so a name typed without one gets that of the filter.
    const auto bekannt = [&datei](const auto& eintrag) {
        return datei.endsWith(QString::fromLatin1(eintrag.second), Qt::CaseInsensitive);
    };
    // Example: "plan" under the csv filter becomes "plan.csv". "plan.PDF" stays as typed, since
    // the match ignores case. "plan.txt" under the PDF filter becomes "plan.txt.pdf".
    if (std::none_of(Filter.begin(), Filter.end(), bekannt)) {
        for (const auto& [text, endung] : Filter) {
            // If the returned filter text matches no entry, the name is kept as typed.
            if (gewaehlterFilter == QString::fromUtf8(text)) {
                datei += QString::fromLatin1(endung);
            }
        }
    }
    return datei;
}

} // namespace jurix
