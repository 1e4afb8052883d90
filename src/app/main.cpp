// jurix-qr: the desktop program. It reads no arguments; it ends with exit code 0 when its
// main window is closed.
#include "app/Dateidrucker.h"
#include "app/QtDialoge.h"
#include "app/Unit1.h"
#include "platform/LocalTextFiles.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtShell.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jurix-QR"));

    // The toolkit's own dialogs speak German too, where its translation is installed.
    QTranslator qtTexte;
    if (qtTexte.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexte);
    }

    jurix::QtPrinter drucker;
    jurix::QtDateidrucker dateidrucker(drucker);
    jurix::QtShell shell;
    jurix::QtDialoge dialoge;
    jurix::LocalTextFiles dateien;
    jurix::TQRDruck fenster(drucker, dateidrucker, shell, dialoge, dateien);
    fenster.show();
    return QApplication::exec();
}
