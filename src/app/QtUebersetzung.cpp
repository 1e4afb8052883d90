#include "app/QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace jurix {

void waehleQtDialoge() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

bool installiereQtUebersetzung(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* qtTexte = new QTranslator(&application);
    // Named in full: a lookup by the machine's languages would find another language first.
    if (!qtTexte->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}

} // namespace jurix
