/*
 * Computes the tops of the label group's small controls so that each sits centred on its neighbour
 * after scaling.
 */
#include "app/Etikettengruppe.h"

#include <cmath>

namespace jurix {

namespace {

// The top that centres a control of `hoehe` on `auf`: half the difference, truncated.
int mittig(const WindowRect& auf, int hoehe) {
    // Integer division truncates: a control 20 high on bounds with top 10 and height 23 gets 10 +
    // 3/2 = 11.
    return auf.top + (auf.height - hoehe) / 2;
}

} // namespace

EtikettenGruppenLage etikettenGruppenLage(const WindowRect& ausdruck, const WindowRect& format,
                                          int startZahlHoehe, int textHoehe,
                                          int seitenwechselHoehe) {
    EtikettenGruppenLage lage;
    lage.startZahlOben = mittig(ausdruck, startZahlHoehe);
    lage.startTextOben = mittig(ausdruck, textHoehe);
    lage.formatTextOben = mittig(format, textHoehe);
    const int unterkante = lage.formatTextOben + textHoehe;
    // The middle of the gap between the format caption's lower edge and the start caption's top,
    // less half the box. std::nearbyint in the default rounding mode sends 12.5 to 12 and 13.5 to
    // 14.
    const double mitte = (unterkante + lage.startTextOben - seitenwechselHoehe) / 2.0;
    lage.seitenwechselOben = static_cast<int>(std::nearbyint(mitte));
    return lage;
}

} // namespace jurix
