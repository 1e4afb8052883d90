#include "messages/MainWindow.h"

#include <QPointer>
#include <QWidget>

namespace jurix {

namespace {

// A guarded pointer, so that a dialog shown while the program ends never reaches a destroyed
// window.
QPointer<QWidget>& registeredMainWindow() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setMainWindow(QWidget* mainWindow) {
    registeredMainWindow() = mainWindow;
}

QWidget* mainWindow() {
    return registeredMainWindow().data();
}

} // namespace jurix
