#include "messages/HinweisLayout.h"

#include <algorithm>
#include <cstddef>

namespace jurix {

namespace {

// Lines that fit in the text box before it needs help: from this count the font shrinks, one
// more and the scroll bar appears.
constexpr std::size_t kLinesForReducedFont = 9;
constexpr std::size_t kLinesForScrollBar = 10;

// What each slot was designed with; a Custom kind leaves a button like this.
struct SlotDesign {
    SchalterGlyph glyph;
    std::uint16_t resultCode;
    bool isCancel;
};

constexpr std::array<SlotDesign, 3> kSlotDesign = {{
    {SchalterGlyph::Tick, ergebnis::OK, false},
    {SchalterGlyph::NoEntry, ergebnis::No, true},
    {SchalterGlyph::QuestionMark, ergebnis::Keins, false},
}};

std::vector<std::u16string> splitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t feed = text.find(u'\n'); feed != std::u16string_view::npos;
         feed = text.find(u'\n', start)) {
        lines.emplace_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    // The rest, even when empty: a text ending in a line feed has an empty last line.
    lines.emplace_back(text.substr(start));
    return lines;
}

int blankLinesFor(std::size_t lineCount) {
    if (lineCount <= 2) {
        return 3;
    }
    if (lineCount <= 4) {
        return 2;
    }
    if (lineCount <= 6) {
        return 1;
    }
    return 0;
}

// Counts outside 1 to 3 would give a dialog without a button and without a close box, which
// nobody could leave. Such a count is read as the nearest sound one instead.
int shownButtons(std::uint8_t anzahlSchalter) {
    return std::clamp<int>(anzahlSchalter, 1, 3);
}

std::uint8_t focusNumber(int buttons, std::uint8_t defaultSchalter) {
    switch (buttons) {
    case 1:
        return 2;
    case 2:
        return defaultSchalter == 1 ? 1 : 3;
    default:
        return defaultSchalter;
    }
}

SchalterLayout hiddenSlot(std::size_t slot) {
    const SlotDesign& design = kSlotDesign[slot];
    SchalterLayout button;
    button.caption = schalterKindInfo(TSchalterKind::Custom).caption;
    button.glyph = design.glyph;
    button.resultCode = design.resultCode;
    button.isCancel = design.isCancel;
    return button;
}

// Shows a slot with a kind. A real kind decides code, default and cancel role; Custom keeps the
// slot's design and the default flag the layout gave it.
SchalterLayout shownSlot(std::size_t slot, TSchalterKind kind, bool layoutDefault) {
    SchalterLayout button = hiddenSlot(slot);
    button.visible = true;
    button.isDefault = layoutDefault;
    if (!isCustomKind(kind)) {
        const SchalterKindInfo& info = schalterKindInfo(kind);
        button.kind = kind;
        button.caption = info.caption;
        button.glyph = info.glyph;
        button.resultCode = info.resultCode;
        button.isDefault = info.isDefault;
        button.isCancel = info.isCancel;
    }
    return button;
}

} // namespace

HinweisLayout layoutHinweis(std::u16string_view hinweistext, std::uint8_t anzahlSchalter,
                            std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                            TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                            TSchalterKind /*schalterKind4*/, char hinweisArt) {
    HinweisLayout layout;
    const int buttons = shownButtons(anzahlSchalter);
    layout.AktiverSchalter = focusNumber(buttons, defaultSchalter);

    // Short messages sit lower, so that they appear roughly centred in the box.
    std::vector<std::u16string> text = splitLines(hinweistext);
    layout.blankLinesOnTop = blankLinesFor(text.size());
    layout.lines.assign(static_cast<std::size_t>(layout.blankLinesOnTop), std::u16string());
    layout.lines.insert(layout.lines.end(), std::make_move_iterator(text.begin()),
                        std::make_move_iterator(text.end()));
    layout.reducedFont = layout.lines.size() >= kLinesForReducedFont;
    layout.verticalScrollBar = layout.lines.size() >= kLinesForScrollBar;

    const HinweisArtInfo art = hinweisArtInfo(hinweisArt);
    layout.caption = art.caption;
    layout.bild = art.bild;
    layout.panelColour = art.panelColour;

    for (std::size_t slot = 0; slot < layout.buttons.size(); ++slot) {
        layout.buttons[slot] = hiddenSlot(slot);
    }
    switch (buttons) {
    case 1:
        layout.buttons[1] = shownSlot(1, schalterKind1, true);
        break;
    case 2:
        layout.buttons[0] = shownSlot(0, schalterKind1, true);
        layout.buttons[2] = shownSlot(2, schalterKind2, false);
        break;
    default:
        layout.buttons[0] = shownSlot(0, schalterKind1, true);
        layout.buttons[1] = shownSlot(1, schalterKind2, false);
        layout.buttons[2] = shownSlot(2, schalterKind3, false);
        break;
    }
    return layout;
}

int reducedFontSize(int points) {
    // points × 8 / 10 in whole numbers, rounded to nearest with halves to the even neighbour.
    const int numerator = points * 8;
    int quotient = numerator / 10;
    const int remainder = numerator % 10;
    if (remainder > 5 || (remainder == 5 && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

} // namespace jurix
