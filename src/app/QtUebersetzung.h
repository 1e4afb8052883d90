#pragma once

class QCoreApplication;

// The program speaks German only. Qt's own dialogs (file dialogs, printer setup, print preview)
// speak German as well, whatever language the machine is set to: a dialog in another language
// among German captions would leave the user guessing.
namespace jurix {

// Before the application object exists: Qt's own dialogs instead of the desktop's, which
// would follow the machine's language.
void waehleQtDialoge();

// Installs Qt's German translation and makes German the default locale (decimal comma,
// millimetres in the page setup). Returns false when the translation is not installed; the
// dialogs then stay in Qt's English.
bool installiereQtUebersetzung(QCoreApplication& application);

} // namespace jurix
