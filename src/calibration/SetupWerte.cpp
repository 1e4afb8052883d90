#include "SetupWerte.h"

#include <algorithm>

namespace jurix {

int klemmeWert(int wert, VersatzBereich bereich) {
    return std::clamp(wert, bereich.minimum, std::max(bereich.minimum, bereich.maximum));
}

std::u16string dreistellig(int wert) {
    const std::string ziffern = std::to_string(wert);
    std::u16string text(ziffern.size() < 3 ? 3 - ziffern.size() : 0, u' ');
    text.append(ziffern.begin(), ziffern.end());
    return text;
}

SetupAnzeige anzeigeFuer(const TDruckerEintrag& eintrag) {
    // Widened to int before the negation, so that the most negative stored value cannot
    // overflow; the clamp then brings anything stored beyond the range back into it.
    return {klemmeWert(eintrag.VersatzHorizontal, ErweiterterBereich),
            klemmeWert(-static_cast<int>(eintrag.VersatzVertikal), ErweiterterBereich)};
}

std::int16_t versatzHorizontalAus(const SetupAnzeige& anzeige) {
    return static_cast<std::int16_t>(klemmeWert(anzeige.horizontal, ErweiterterBereich));
}

std::int16_t versatzVertikalAus(const SetupAnzeige& anzeige) {
    return static_cast<std::int16_t>(-klemmeWert(anzeige.vertikal, ErweiterterBereich));
}

} // namespace jurix
