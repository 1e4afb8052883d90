#include "LabelLayout.h"

namespace jurix {

CanvasFont etikettSchrift() {
    CanvasFont font;
    font.name = std::u16string(etikett::Schriftart);
    font.sizePoints = etikett::Schriftgroesse;
    return font;
}

std::int32_t etikettXZuGeraet(const PrintState& state, double x) {
    return horizontalToDevice(state, static_cast<long double>(state.EtikettX) + x);
}

std::int32_t etikettYZuGeraet(const PrintState& state, double y) {
    return verticalToDevice(state, static_cast<long double>(state.EtikettY) + y);
}

void druckeEtikettTexte(Canvas& canvas, PrintState& state, const EtikettTexte& texte) {
    berechneEtikettPosition(state);
    canvas.setTextAlign(TextAlign::LeftTop);
    canvas.textOut(etikettXZuGeraet(state, etikett::NachnameX),
                   etikettYZuGeraet(state, etikett::NachnameY), texte.familienname);
    canvas.textOut(etikettXZuGeraet(state, etikett::VornameX),
                   etikettYZuGeraet(state, etikett::VornameY), texte.vorname);
    canvas.textOut(etikettXZuGeraet(state, etikett::VereinX),
                   etikettYZuGeraet(state, etikett::VereinY), texte.verein);

    CanvasFont font = canvas.font();
    font.sizePoints = etikett::VersionSchriftgroesse;
    canvas.setFont(font);
    canvas.textOut(etikettXZuGeraet(state, etikett::VersionX),
                   etikettYZuGeraet(state, etikett::VersionY),
                   std::u16string(etikett::Versionszeile));
    font.sizePoints = etikett::Schriftgroesse;
    canvas.setFont(font);
}

DeviceRect codeRechteck(const PrintState& state) {
    return {etikettXZuGeraet(state, etikett::CodeX), etikettYZuGeraet(state, etikett::CodeY),
            horizontalToDevice(state, etikett::CodeSeite),
            verticalToDevice(state, etikett::CodeSeite)};
}

} // namespace jurix
