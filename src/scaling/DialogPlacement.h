#pragma once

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

} // namespace jurix
