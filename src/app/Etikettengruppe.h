#pragma once

#include "scaling/WindowScaling.h"

// How the main window lines up the rows of its label group once the scaling has grown the
// controls, without a window: each row's controls were scaled on their own and no longer share
// a middle.
namespace jurix {

// The tops the group's small controls take.
struct EtikettenGruppenLage {
    // The start number's spin box and its caption, each centred on the height of the
    // "Etiketten" button.
    int startZahlOben = 0;
    int startTextOben = 0;
    // The format's caption (as tall as the start number's) centred on the format list.
    int formatTextOben = 0;
    // The page-break box centred in the gap between the two captions.
    int seitenwechselOben = 0;
    bool operator==(const EtikettenGruppenLage&) const = default;
};

// `ausdruck` and `format` are the "Etiketten" button's and the format list's bounds; the
// heights are the spin box's, the captions' and the page-break box's. A half pixel left over is
// dropped on the centred rows, and goes to the even neighbour for the page-break box.
EtikettenGruppenLage etikettenGruppenLage(const WindowRect& ausdruck, const WindowRect& format,
                                          int startZahlHoehe, int textHoehe,
                                          int seitenwechselHoehe);

} // namespace jurix
