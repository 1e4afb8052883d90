#include "scaling/DialogPlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

QSize frameOf(const QWidget& window) {
    // Asked of the window system, which learns of a new frame before the widget does.
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && window.isWindow()) {
        const QMargins margins = handle->frameMargins();
        return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    return window.frameGeometry().size() - window.size();
}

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

bool unframed(QSize frame) {
    return frame.width() == 0 && frame.height() == 0;
}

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
    const QSize frame = frameOf(window);
    const WindowFit fit = fitWindow(designWidth, designHeight, frame.width(), frame.height(),
                                    windowScale(), freeScreenArea(), dialogCentringArea());
    window.resize(fit.width, fit.height);
    window.move(fit.topLeft.left, fit.topLeft.top);
    return fit.factor;
}

namespace {

void setPointSize(QWidget& widget, int points) {
    QFont font = widget.font();
    font.setPointSize(points);
    widget.setFont(font);
}

} // namespace

void scaleWindowFont(QWidget& window, int designPoints, ScaleFactor factor) {
    setPointSize(window, scaleWindowFontSize(designPoints, factor));
}

void scaleControlFont(QWidget& control, int designPoints, ScaleFactor factor) {
    setPointSize(control, scaleControlFontSize(designPoints, factor));
}

namespace {

// Hands a window to its own placing when it is first shown, then looks at its frame until the
// window manager has framed it, hands it to its placing once more and goes. It looks rather than
// waits for an event: a window manager may frame a window without moving it, and the toolkit tells
// the widget of no frame that arrived without a move.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void()> place)
        : QObject(&window), m_window(window), m_place(std::move(place)) {
        m_look.setInterval(LookEveryMilliseconds);
        connect(&m_look, &QTimer::timeout, this, [this] { look(); });
        if (window.isVisible()) {
            start();
        } else {
            window.installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show) {
            m_window.removeEventFilter(this);
            m_place();
            start();
        }
        return false;
    }

private:
    static constexpr int LookEveryMilliseconds = 50;
    // A window manager frames a window at once, within moments also on a busy machine; one that
    // has not after this never will.
    static constexpr int LookForMilliseconds = 10000;

    void start() {
        // Framed already: the placing counted with the frame.
        if (!unframed(frameOf(m_window))) {
            deleteLater();
            return;
        }
        m_since.start();
        m_look.start();
    }

    void look() {
        if (!unframed(frameOf(m_window))) {
            m_look.stop();
            deleteLater();
            if ((m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
                m_place();
            }
        } else if (m_since.elapsed() > LookForMilliseconds) {
            m_look.stop();
            deleteLater();
        }
    }

    QWidget& m_window;
    std::function<void()> m_place;
    QTimer m_look;
    QElapsedTimer m_since;
};

} // namespace

void placeWhenShownAndFramed(QWidget& window, std::function<void()> place) {
    new FrameWatch(window, std::move(place));
}

void placeBeside(QWidget& window, const QWidget& anchor, const QWidget& keepClear) {
    const QSize frame = frameOf(window);
    const QRect clear(keepClear.mapToGlobal(QPoint(0, 0)), keepClear.size());
    const WindowRect placed =
        placeBeside(window.width() + frame.width(), window.height() + frame.height(),
                    rectOf(anchor.frameGeometry()), rectOf(clear), freeScreenArea());
    window.resize(placed.width - frame.width(), placed.height - frame.height());
    window.move(placed.left, placed.top);
}

void BesidePlace::take(QWidget& window, const QWidget& anchor, const QWidget& keepClear) {
    m_anchor = &anchor;
    m_keepClear = &keepClear;
    placeBeside(window, anchor, keepClear);
}

void BesidePlace::again(QWidget& window) const {
    if (m_anchor && m_keepClear) {
        placeBeside(window, *m_anchor, *m_keepClear);
    }
}

} // namespace jurix
