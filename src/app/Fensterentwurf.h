#pragma once

#include "Fensteranordnung.h"

#include <vector>

class QWidget;

namespace jurix {

// The main window's controls with their design bounds and fonts. The scaling grows them by the
// window's factor, always from the design, so that scaling again (once the window manager has
// framed the window) does not grow them twice; a window larger than its scaled design arranges
// them around the grid.
class Fensterentwurf {
public:
    // Places the control at its design bounds and keeps them. A control with a font of its
    // own, set before, has that font's size kept and grown by the scaling too.
    void merke(QWidget* steuerelement, const WindowRect& grenzen, bool eigeneSchrift, Anker anker);

    void skaliere(ScaleFactor faktor) const;
    void ordneAn(ScaleFactor faktor, int mehrBreite, int mehrHoehe) const;

private:
    struct Eintrag {
        QWidget* steuerelement;
        WindowRect grenzen;
        // The design's point size of a font of its own; 0 for the window's font.
        int schriftPunkte;
        Anker anker;
    };
    std::vector<Eintrag> m_eintraege;
};

} // namespace jurix
