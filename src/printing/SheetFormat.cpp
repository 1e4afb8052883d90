#include "printing/SheetFormat.h"

#include <algorithm>

namespace jurix {

StartEtikett EtikettenformatChange(int entry, int startEtikett) {
    const int maximum = entry == FormatHerma ? Etikettenformate[FormatHerma].hoechstesStartEtikett
                                             : Etikettenformate[FormatAvery].hoechstesStartEtikett;
    return {maximum, std::min(startEtikett, maximum)};
}

void uebernehmeFormat(PrintState& state, const Etikettenformat& format) {
    state.SpaltenProBogen = format.SpaltenProBogen;
    state.ZeilenProBogen = format.ZeilenProBogen;
    state.SpaltenAbstand = format.SpaltenAbstand;
    state.ZeilenAbstand = format.ZeilenAbstand;
    state.RandOben = format.RandOben;
    state.RandLinks = format.RandLinks;
}

} // namespace jurix
