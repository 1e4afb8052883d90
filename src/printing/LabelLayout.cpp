#include "LabelLayout.h"

namespace jurix {

CanvasFont labelFont() {
    CanvasFont font;
    font.name = std::u16string(label::FontName);
    font.sizePoints = label::FontSize;
    return font;
}

std::int32_t labelXToDevice(const PrintState& state, double x) {
    return horizontalToDevice(state, static_cast<long double>(state.labelLeft) + x);
}

std::int32_t labelYToDevice(const PrintState& state, double y) {
    return verticalToDevice(state, static_cast<long double>(state.labelTop) + y);
}

void drawLabelTexts(Canvas& canvas, PrintState& state, const LabelTexts& texts) {
    computeLabelPosition(state);
    canvas.setTextAlign(TextAlign::LeftTop);
    canvas.textOut(labelXToDevice(state, label::FamilyNameX),
                   labelYToDevice(state, label::FamilyNameY), texts.familyName);
    canvas.textOut(labelXToDevice(state, label::GivenNameX),
                   labelYToDevice(state, label::GivenNameY), texts.givenName);
    canvas.textOut(labelXToDevice(state, label::ClubX), labelYToDevice(state, label::ClubY),
                   texts.club);

    CanvasFont font = canvas.font();
    font.sizePoints = label::VersionFontSize;
    canvas.setFont(font);
    canvas.textOut(labelXToDevice(state, label::VersionX), labelYToDevice(state, label::VersionY),
                   std::u16string(label::VersionLine));
    font.sizePoints = label::FontSize;
    canvas.setFont(font);
}

DeviceRect codeRect(const PrintState& state) {
    return {labelXToDevice(state, label::CodeX), labelYToDevice(state, label::CodeY),
            horizontalToDevice(state, label::CodeSide), verticalToDevice(state, label::CodeSide)};
}

} // namespace jurix
