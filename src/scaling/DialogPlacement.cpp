#include "scaling/DialogPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace jurix {

namespace {

// A guarded pointer, so that a dialog shown while the program ends never reaches a destroyed
// window.
QPointer<QWidget>& registeredMainWindow() {
    static QPointer<QWidget> window;
    return window;
}

ScaleFactor& chosenScale() {
    static ScaleFactor factor = DesignScale;
    return factor;
}

} // namespace

void setMainWindow(QWidget* mainWindow) {
    registeredMainWindow() = mainWindow;
}

QWidget* mainWindow() {
    return registeredMainWindow().data();
}

void setWindowScale(ScaleFactor factor) {
    chosenScale() = factor;
}

ScaleFactor windowScale() {
    return chosenScale();
}

WindowRect dialogCentringArea() {
    if (const QWidget* main = mainWindow(); main != nullptr && main->isVisible()) {
        const QRect frame = main->frameGeometry();
        return {frame.x(), frame.y(), frame.width(), frame.height()};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    return {area.x(), area.y(), area.width(), area.height()};
}

} // namespace jurix
