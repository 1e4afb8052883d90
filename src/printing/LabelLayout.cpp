#include "LabelLayout.h"

namespace jurix {

CanvasFont labelFont() {
    CanvasFont font;
    font.name = std::u16string(etikett::FontName);
    font.sizePoints = etikett::FontSize;
    return font;
}

std::int32_t labelXToDevice(const PrintState& state, double x) {
    return horizontalToDevice(state, static_cast<long double>(state.labelLeft) + x);
}

std::int32_t labelYToDevice(const PrintState& state, double y) {
    return verticalToDevice(state, static_cast<long double>(state.labelTop) + y);
}

void drawLabelTexts(Canvas& canvas, PrintState& state, const LabelTexts& texte) {
    computeLabelPosition(state);
    canvas.setTextAlign(TextAlign::LeftTop);
    canvas.textOut(labelXToDevice(state, etikett::FamilyNameX),
                   labelYToDevice(state, etikett::FamilyNameY), texte.familienname);
    canvas.textOut(labelXToDevice(state, etikett::GivenNameX),
                   labelYToDevice(state, etikett::GivenNameY), texte.vorname);
    canvas.textOut(labelXToDevice(state, etikett::ClubX), labelYToDevice(state, etikett::ClubY),
                   texte.verein);

    CanvasFont font = canvas.font();
    font.sizePoints = etikett::VersionFontSize;
    canvas.setFont(font);
    canvas.textOut(labelXToDevice(state, etikett::VersionX),
                   labelYToDevice(state, etikett::VersionY), std::u16string(etikett::VersionLine));
    font.sizePoints = etikett::FontSize;
    canvas.setFont(font);
}

DeviceRect codeRect(const PrintState& state) {
    return {labelXToDevice(state, etikett::CodeX), labelYToDevice(state, etikett::CodeY),
            horizontalToDevice(state, etikett::CodeSide),
            verticalToDevice(state, etikett::CodeSide)};
}

} // namespace jurix
