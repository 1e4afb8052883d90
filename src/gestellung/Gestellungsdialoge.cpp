/*
 * Answers the window's two file choices with the shared entry-file picker and the report-path
 * dialog.
 */
#include "gestellung/Gestellungsdialoge.h"

#include "report/ui/ReportDialog.h"
#include "widgets/Meldedateiwahl.h"

namespace jurix {
namespace {

const char* const TitelBericht = "Bericht der Kampfrichtergestellung speichern";

} // namespace

QStringList QtGestellungsdialoge::meldedateienOeffnen(QWidget* eltern, const QString& ordner) {
    return meldedateienWaehlen(eltern, ordner);
}

std::optional<QString> QtGestellungsdialoge::berichtSpeichern(QWidget* eltern,
                                                              const QString& vorschlag) {
    // Only the title belongs to this window; the proposed path is passed straight through.
    return askReportPath(eltern, QString::fromUtf8(TitelBericht), vorschlag);
}

} // namespace jurix
