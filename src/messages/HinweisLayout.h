#pragma once

#include "messages/HinweisArt.h"
#include "messages/SchalterKind.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

// One of the three buttons of the message dialog, left to right.
struct SchalterLayout {
    bool visible = false;
    TSchalterKind kind = TSchalterKind::Custom;
    std::string_view caption;
    SchalterGlyph glyph = SchalterGlyph::Tick;
    // The code the dialog closes with; ergebnis::Keins keeps it open.
    std::uint16_t resultCode = ergebnis::Keins;
    bool isDefault = false; // pressed by Enter when no button has the focus
    bool isCancel = false;  // pressed by Esc while visible
};

// Everything the message dialog shows for one message, decided without a display.
struct HinweisLayout {
    // Number (1 to 3) of the button focused when the dialog appears; any other value focuses
    // none.
    std::uint8_t AktiverSchalter = 0;
    // The text box's lines as shown, the blank lines on top included.
    std::vector<std::u16string> lines;
    int blankLinesOnTop = 0;
    // From 9 lines the text box takes the smaller font of reducedFontSize().
    bool reducedFont = false;
    // From 10 lines the text box shows a vertical scroll bar.
    bool verticalScrollBar = false;
    std::string_view caption;
    HinweisBild bild = HinweisBild::Keins;
    Rgb panelColour;
    std::array<SchalterLayout, 3> buttons;
};

// Lays out one message. The parameters are those of ZeigeHinweis, in its order; the text's lines
// are separated by line feeds only. The fourth kind is accepted and not used: the dialog has
// three buttons.
HinweisLayout layoutHinweis(std::u16string_view hinweistext, std::uint8_t anzahlSchalter,
                            std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                            TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                            TSchalterKind schalterKind4, char hinweisArt);

// The text box's font size for long messages: size ÷ 10 × 8, rounded to the nearest point,
// halves to even.
int reducedFontSize(int points);

} // namespace jurix
