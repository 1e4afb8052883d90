/*
 * Maps each Fenster to its function key and installs those keys as shortcuts that hand the named
 * window to a caller's function. Every window that calls verbindeFenstertasten carries its own
 * three shortcuts, and buttons show the same key in their tooltip.
 */
#include "attendance/Fenstertasten.h"

#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace jurix {
namespace {

const char* const TextTaste = "\u00d6ffnen mit %1";

} // namespace

// F9 and F10 are returned inside the switch; Einsatzplan breaks out, so the return after the
// switch gives F11.
QKeySequence fensterTaste(Fenster fenster) {
    switch (fenster) {
    case Fenster::Anwesenheit:
        return QKeySequence(Qt::Key_F9);
    case Fenster::Kampfrichtergestellung:
        return QKeySequence(Qt::Key_F10);
    case Fenster::Einsatzplan:
        break;
    }
    return QKeySequence(Qt::Key_F11);
}

void verbindeFenstertasten(QWidget& fenster, const Fensterwahl& wahl) {
    for (const Fenster ziel :
         {Fenster::Anwesenheit, Fenster::Kampfrichtergestellung, Fenster::Einsatzplan}) {
        auto* taste = new QShortcut(fensterTaste(ziel), &fenster);
        // WindowShortcut fires only while `fenster` is the active window, so each window answers
        // the keys only when it is in front.
        taste->setContext(Qt::WindowShortcut);
        // `wahl` and `ziel` are copied into the lambda, and `fenster` is the context, so the
        // connection ends with that window.
        QObject::connect(taste, &QShortcut::activated, &fenster, [wahl, ziel] { wahl(ziel); });
    }
}

void zeigeFenstertaste(QPushButton& schalter, Fenster fenster) {
    // NativeText writes the key's name as the platform shows it.
    schalter.setToolTip(
        QString::fromUtf8(TextTaste).arg(fensterTaste(fenster).toString(QKeySequence::NativeText)));
}

} // namespace jurix
