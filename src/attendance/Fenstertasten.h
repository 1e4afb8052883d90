#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace jurix {

// The windows of a meet day beside the main window. Each opens by its key from the main window
// and from each of them, so that the person at the entrance never hunts for a button.
enum class Fenster {
    // "Anwesenheit", F9
    Anwesenheit,
    // "Kampfrichtergestellung", F10
    Kampfrichtergestellung,
    // "Einsatzplan", F11
    Einsatzplan,
};

using Fensterwahl = std::function<void(Fenster fenster)>;

QKeySequence fensterTaste(Fenster fenster);

// While `fenster` is the active window, F9, F10 and F11 hand the window they name to `wahl`.
void verbindeFenstertasten(QWidget& fenster, const Fensterwahl& wahl);

// The button that opens a window says its key when the mouse rests on it.
void zeigeFenstertaste(QPushButton& schalter, Fenster fenster);

} // namespace jurix
