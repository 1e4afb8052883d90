#include "LabelLayout.h"

#include "shared/Characters.h"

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

namespace {

// The longest start of `text` that fits into `room` with "…" behind it, a pair of surrogates kept
// whole; the ellipsis alone when nothing does.
std::u16string cutToFit(const Canvas& canvas, const std::u16string& text, int room) {
    const auto cut = [&text](std::size_t length) {
        return text.substr(0, length).append(label::Ellipsis);
    };
    std::size_t fits = 0;
    std::size_t tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (canvas.textWidth(cut(middle)) <= room) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    if (fits > 0 && isHighSurrogate(text[fits - 1])) {
        --fits;
    }
    return cut(fits);
}

// Draws a line of the label at (x, y) millimetres in the label's font. A text wider than the
// room to the label's right edge would run into the neighbouring label, over its texts and its
// code, or off the sheet: it is drawn smaller, a point at a time down to the smallest size, and
// what even then does not fit is cut. The font is the label's again afterwards.
void drawFitted(Canvas& canvas, const PrintState& state, double x, double y,
                const std::u16string& text) {
    const int left = labelXToDevice(state, x);
    const int top = labelYToDevice(state, y);
    const int room = horizontalToDevice(state, state.columnPitch - x - label::RightMargin);
    if (canvas.textWidth(text) <= room) {
        canvas.textOut(left, top, text);
        return;
    }
    const CanvasFont normal = canvas.font();
    CanvasFont smaller = normal;
    bool fits = false;
    while (!fits && smaller.sizePoints > label::SmallestFontSize) {
        --smaller.sizePoints;
        canvas.setFont(smaller);
        fits = canvas.textWidth(text) <= room;
    }
    canvas.textOut(left, top, fits ? text : cutToFit(canvas, text, room));
    canvas.setFont(normal);
}

} // namespace

void drawLabelTexts(Canvas& canvas, PrintState& state, const LabelTexts& texts) {
    computeLabelPosition(state);
    canvas.setTextAlign(TextAlign::LeftTop);
    drawFitted(canvas, state, label::FamilyNameX, label::FamilyNameY, texts.familyName);
    drawFitted(canvas, state, label::GivenNameX, label::GivenNameY, texts.givenName);
    drawFitted(canvas, state, label::ClubX, label::ClubY, texts.club);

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
