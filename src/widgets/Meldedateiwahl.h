#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace jurix {

// The system's dialog for the meet's entry files (one Lenex file, or the clubs' DSV lists with
// the definitions), as the account and the duty plan both ask for them; empty when none was
// chosen.
QStringList meldedateienWaehlen(QWidget* eltern, const QString& ordner);

} // namespace jurix
