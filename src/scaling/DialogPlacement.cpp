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

namespace {

WindowRect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The free area of the screen the main window is on, where the window opens.
WindowRect freeScreenArea() {
    const QWidget* main = mainWindow();
    const QScreen* screen = main != nullptr && main->screen() != nullptr
                                ? main->screen()
                                : QGuiApplication::primaryScreen();
    return screen != nullptr ? rectOf(screen->availableGeometry()) : WindowRect{};
}

} // namespace

WindowRect dialogCentringArea() {
    if (const QWidget* main = mainWindow(); main != nullptr && main->isVisible()) {
        const QRect frame = main->frameGeometry();
        return {frame.x(), frame.y(), frame.width(), frame.height()};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    return {area.x(), area.y(), area.width(), area.height()};
}

ScaleFactor fitToScreen(QWidget& window, int designWidth, int designHeight) {
    const QSize frame = window.frameGeometry().size() - window.size();
    const WindowFit fit = fitWindow(designWidth, designHeight, frame.width(), frame.height(),
                                    windowScale(), freeScreenArea(), dialogCentringArea());
    window.resize(fit.width, fit.height);
    window.move(fit.topLeft.left, fit.topLeft.top);
    return fit.factor;
}

void placeBeside(QWidget& window, const QWidget& anchor, const QWidget& keepClear) {
    const QSize frame = window.frameGeometry().size() - window.size();
    const QRect clear(keepClear.mapToGlobal(QPoint(0, 0)), keepClear.size());
    const WindowRect placed =
        placeBeside(window.width() + frame.width(), window.height() + frame.height(),
                    rectOf(anchor.frameGeometry()), rectOf(clear), freeScreenArea());
    window.resize(placed.width - frame.width(), placed.height - frame.height());
    window.move(placed.left, placed.top);
}

} // namespace jurix
