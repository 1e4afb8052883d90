// jurix-qr: the desktop program. Files named as arguments are imported after start-up, in their
// order; it ends with exit code 0 when its main window is closed.
#include "app/Dateidrucker.h"
#include "app/Programmaufruf.h"
#include "app/QtDialoge.h"
#include "app/QtUebersetzung.h"
#include "app/Testsonde.h"
#include "app/Unit1.h"
#include "platform/LocalTextFiles.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtShell.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <iostream>

int main(int argc, char** argv) {
    // Answered before the application object exists, so that it works without a display.
    const std::filesystem::path persoenlicherOrdner(QDir::homePath().toStdU16String());
    if (const auto ende =
            jurix::beantworteAufruf(argc, argv, persoenlicherOrdner, std::cout, std::cerr)) {
        return *ende;
    }

    jurix::waehleQtDialoge();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jurix-QR"));
    // The desktop matches the window to its menu entry and icon by this name.
    QApplication::setDesktopFileName(QStringLiteral(JURIX_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(JURIX_APP_ID)));
    jurix::installiereQtUebersetzung(application);

    jurix::QtPrinter drucker;
    jurix::QtDateidrucker dateidrucker(drucker);
    jurix::QtShell shell;
    jurix::QtDialoge dialoge;
    jurix::LocalTextFiles dateien;
    jurix::TQRDruck fenster(drucker, dateidrucker, shell, dialoge, dateien);
    fenster.oeffneNachDemStart(QApplication::arguments().mid(1));
    fenster.show();
    jurix::Testsonde::starteFallsVerlangt(fenster);
    return QApplication::exec();
}
