#pragma once

#include <QString>

#include <optional>

class QWidget;

// What the windows ask and say when they save a report.
namespace jurix {

// Asks where to save a report, offering the printout and the CSV file. The proposal's ending
// chooses the kind shown first; choosing the other kind changes the ending of the name in the
// dialog, and a name typed without an ending gets that of the kind chosen. None when the user
// cancels.
std::optional<QString> askReportPath(QWidget* parent, const QString& title,
                                     const QString& proposal);

// Tells the user, in the program's message dialog, which file the report went to.
void confirmReportSaved(const QString& path);

} // namespace jurix
