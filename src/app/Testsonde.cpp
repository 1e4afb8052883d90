/*
 * Turned on only by the environment variable, a probe parented to the main window takes over
 * opening of file URLs, appending each requested local path as one line to the named log file. A
 * queued timer clicks the window's help button and ends the program; the destructor gives file
 * URLs back to the desktop.
 */
#include "app/Testsonde.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace jurix {

Testsonde::Testsonde(QWidget& hauptfenster, QString protokoll)
    : QObject(&hauptfenster), m_protokoll(std::move(protokoll)) {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

Testsonde::~Testsonde() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void Testsonde::starteFallsVerlangt(QWidget& hauptfenster) {
    const QString protokoll = qEnvironmentVariable(Umgebungsvariable);
    if (protokoll.isEmpty()) {
        return;
    }
    auto* sonde = new Testsonde(hauptfenster, protokoll);
    // Queued behind the main window's first activation, which the showing has queued.
    QTimer::singleShot(0, sonde, [&hauptfenster] {
        // Quit is queued before the click, so it still runs when the click opens a modal message.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        if (auto* hilfe = hauptfenster.findChild<QAbstractButton*>(QStringLiteral("HelpBtn"))) {
            hilfe->click();
        }
    });
}

void Testsonde::open(const QUrl& url) {
    QFile datei(m_protokoll);
    // Append keeps earlier lines; if the file cannot be opened, the path is dropped.
    if (datei.open(QIODevice::WriteOnly | QIODevice::Append)) {
        datei.write(url.toLocalFile().toUtf8() + '\n');
    }
}

} // namespace jurix
