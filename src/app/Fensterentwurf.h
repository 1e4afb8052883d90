#pragma once

#include "Fensteranordnung.h"

#include <vector>

class QWidget;

namespace jurix {

// The main window's controls with their design bounds. The scaling grows them by the window's
// factor; a window larger than its scaled design arranges them around the grid.
class Fensterentwurf {
public:
    // Places the control at its design bounds and keeps them. A control with a font of its
    // own has that font grown by the scaling too.
    void merke(QWidget* steuerelement, const WindowRect& grenzen, bool eigeneSchrift, Anker anker);

    void skaliere(ScaleFactor faktor) const;
    void ordneAn(ScaleFactor faktor, int mehrBreite, int mehrHoehe) const;

private:
    struct Eintrag {
        QWidget* steuerelement;
        WindowRect grenzen;
        bool eigeneSchrift;
        Anker anker;
    };
    std::vector<Eintrag> m_eintraege;
};

} // namespace jurix
