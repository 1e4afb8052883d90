#pragma once

#include "scaling/WindowPlacement.h"
#include "scaling/WindowScaling.h"

class QWidget;

namespace jurix {

// The program's main window, over which its dialogs centre themselves and whose font size the
// message dialog takes. The main window registers itself when it is created; until then, and
// after it is gone, dialogs centre on the screen.
void setMainWindow(QWidget* mainWindow);
QWidget* mainWindow();

// Where a dialog centres itself: the main window's frame while it is shown, else the screen.
WindowRect dialogCentringArea();

// The scaling factor the main window chose for the screen it is on; the dialogs scale by the
// same, so they never outgrow it. The design factor until the main window has chosen.
void setWindowScale(ScaleFactor factor);
ScaleFactor windowScale();

// Sizes and places one of the program's further windows before it is shown: its design client
// size at the main window's factor where the screen has room, else smaller, centred on the main
// window and wholly on the screen. Returns the factor, by which the window sizes its fonts.
ScaleFactor fitToScreen(QWidget& window, int designWidth, int designHeight);

// Moves `window` beside `anchor` so that it does not cover `keepClear`, a part of the anchor
// that must stay visible, shrinking it where the screen leaves no other room.
void placeBeside(QWidget& window, const QWidget& anchor, const QWidget& keepClear);

} // namespace jurix
