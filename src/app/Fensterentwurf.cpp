/*
 * Keeps each control's design bounds, font size and anchor, and later places the controls from
 * those records. merke positions a control at once. skaliere sets every control's bounds, and any
 * own font, from the design each time it runs. ordneAn places the same scaled bounds again by
 * anchor for a window larger than its design.
 */
#include "Fensterentwurf.h"

#include <QWidget>

namespace jurix {

namespace {

void setzeGrenzen(QWidget* steuerelement, const WindowRect& grenzen) {
    steuerelement->setGeometry(grenzen.left, grenzen.top, grenzen.width, grenzen.height);
}

} // namespace

void Fensterentwurf::merke(QWidget* steuerelement, const WindowRect& grenzen, bool eigeneSchrift,
                           Anker anker) {
    setzeGrenzen(steuerelement, grenzen);
    // The point size is read from the control's font at this moment. A value of 0 means skaliere
    // leaves the font alone.
    m_eintraege.push_back(
        {steuerelement, grenzen, eigeneSchrift ? steuerelement->font().pointSize() : 0, anker});
}

void Fensterentwurf::skaliere(ScaleFactor faktor) const {
    for (const Eintrag& e : m_eintraege) {
        setzeGrenzen(e.steuerelement, scaleControlBounds(e.grenzen, faktor));
        // Qt reports -1 for a font sized in pixels, so such a font is not scaled either.
        if (e.schriftPunkte > 0) {
            QFont schrift = e.steuerelement->font();
            schrift.setPointSize(scaleControlFontSize(e.schriftPunkte, faktor));
            e.steuerelement->setFont(schrift);
        }
    }
}

// Only bounds change here. Fonts keep the size skaliere gave them, so skaliere must have run with
// the same factor first.
void Fensterentwurf::ordneAn(ScaleFactor faktor, int mehrBreite, int mehrHoehe) const {
    for (const Eintrag& e : m_eintraege) {
        // Inside a group a control keeps its place, and the label group its own alignment.
        if (e.anker != Anker::Gruppe) {
            setzeGrenzen(e.steuerelement, angeordnet(scaleControlBounds(e.grenzen, faktor), e.anker,
                                                     mehrBreite, mehrHoehe));
        }
    }
}

} // namespace jurix
