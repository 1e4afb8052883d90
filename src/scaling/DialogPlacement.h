#pragma once

#include "scaling/WindowPlacement.h"
#include "scaling/WindowScaling.h"

#include <QPointer>

#include <functional>

class QSize;
class QWidget;

namespace jurix {

// The frame's width and height that the window manager draws around a window: none before it
// has framed it.
QSize frameOf(const QWidget& window);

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

// A window's own font at its design size in points, scaled as windows' fonts are.
void scaleWindowFont(QWidget& window, int designPoints, ScaleFactor factor);
// A control's font at its design size in points, scaled as controls' fonts are; the font's other
// attributes stay.
void scaleControlFont(QWidget& control, int designPoints, ScaleFactor factor);

// Runs `place`, the window's own sizing and placing, when `window` is first shown (not for a
// window shown already) and once more when the window manager has framed it. Only a shown window
// may know its frame, and on X11 it learns it only some moments later, so a size and place chosen
// before let the frame reach past the screen's edge. Nothing more happens where the frame was
// known when the window was shown, where none ever comes (no window manager), or once the user
// has maximised the window.
void placeWhenShownAndFramed(QWidget& window, std::function<void()> place);

// Moves `window` beside `anchor` so that it does not cover `keepClear`, a part of the anchor
// that must stay visible, shrinking it where the screen leaves no other room.
void placeBeside(QWidget& window, const QWidget& anchor, const QWidget& keepClear);

// A window's place beside another one, kept so that the window can take it again, as it must
// once the window manager has framed it.
class BesidePlace {
public:
    // Moves `window` beside `anchor` without covering `keepClear`, as placeBeside does, and keeps
    // the two.
    void take(QWidget& window, const QWidget& anchor, const QWidget& keepClear);
    // Takes the kept place again; nothing before the first take or once the anchor is gone.
    void again(QWidget& window) const;

private:
    QPointer<const QWidget> m_anchor;
    QPointer<const QWidget> m_keepClear;
};

} // namespace jurix
