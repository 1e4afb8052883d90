/*
 * Chooses a control's anchor from where it lies in the design, then moves or stretches its scaled
 * bounds by the window's extra size according to that anchor.
 */
#include "Fensteranordnung.h"

namespace jurix {

Anker ankerAusEntwurf(const WindowRect& entwurf, int entwurfBreite) {
    // Twice the centre, against two and four sixths of the width: whole numbers throughout.
    const int doppelteMitte = 2 * entwurf.left + entwurf.width;
    // Example: design width 600 gives the bounds 1200 and 2400. A control at left 250 with width
    // 100 has doppelteMitte 600, and 3 * 600 = 1800 lies between them, so it is Mitte. A centre
    // exactly on a third's edge also ends up as Mitte.
    if (3 * doppelteMitte < 2 * entwurfBreite) {
        return Anker::Links;
    }
    if (3 * doppelteMitte > 4 * entwurfBreite) {
        return Anker::Rechts;
    }
    return Anker::Mitte;
}

WindowRect angeordnet(const WindowRect& skaliert, Anker anker, int mehrBreite, int mehrHoehe) {
    WindowRect ort = skaliert;
    switch (anker) {
    case Anker::Gitter:
        ort.width += mehrBreite;
        ort.height += mehrHoehe;
        break;
    case Anker::Links:
        ort.top += mehrHoehe;
        break;
    case Anker::Mitte:
        ort.top += mehrHoehe;
        // Half the extra width, truncated, keeps a centred control centred. Gruppe controls are
        // left untouched because they move with their group.
        ort.left += mehrBreite / 2;
        break;
    case Anker::Rechts:
        ort.top += mehrHoehe;
        ort.left += mehrBreite;
        break;
    case Anker::Gruppe:
        break;
    }
    return ort;
}

} // namespace jurix
