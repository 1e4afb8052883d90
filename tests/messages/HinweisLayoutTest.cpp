/*
 * Checks the pure layout of the message dialog. layoutHinweis turns text, a button count, a
 * default slot, four button kinds and a kind letter into several parts: a caption, a picture, a
 * panel colour, three button slots, a 1-based focused slot and padded text lines. The tests trace
 * how the count picks the visible slots, how each kind overrides a slot's design, and how line
 * feeds alone split the text. They also trace how the line count chooses the top padding, a
 * reduced font and a scroll bar. reducedFontSize gives the smaller point size.
 */
#include "messages/HinweisLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jurix {
namespace {

using K = TSchalterKind;

// This is the usual error that every caller shows: one button, default 1, OK as the first kind and
// the letter 'E'. The other three kinds stay Custom and go unused.
HinweisLayout errorWithOk(std::u16string_view text) {
    return layoutHinweis(text, 1, 1, K::OK, K::Custom, K::Custom, K::Custom, 'E');
}

// Builds "Zeile n". The digits are ASCII, so widening each char keeps them as they are.
std::u16string zeile(int number) {
    const std::string digits = std::to_string(number);
    return u"Zeile " + std::u16string(digits.begin(), digits.end());
}

// Joins count lines with single line feeds and no trailing one, so the layout sees exactly count
// lines.
std::u16string linesOf(int count) {
    std::u16string text = zeile(1);
    for (int i = 2; i <= count; ++i) {
        text += u"\n" + zeile(i);
    }
    return text;
}

TEST(HinweisLayout, TheErrorEveryCallerShowsHasOneFocusedDefaultOkButtonAndNoCancel) {
    const HinweisLayout layout = errorWithOk(u"Unvollständige Daten");
    EXPECT_EQ(layout.caption, "Fehler");
    EXPECT_EQ(layout.bild, HinweisBild::Hand);
    EXPECT_EQ(layout.panelColour, (Rgb{255, 0, 0}));
    // AktiverSchalter counts slots from 1, so 2 is the middle slot that a single button takes.
    EXPECT_EQ(layout.AktiverSchalter, 2);
    EXPECT_FALSE(layout.buttons[0].visible);
    EXPECT_FALSE(layout.buttons[2].visible);
    const SchalterLayout& ok = layout.buttons[1];
    EXPECT_TRUE(ok.visible);
    EXPECT_EQ(ok.caption, "OK");
    EXPECT_EQ(ok.glyph, SchalterGlyph::Tick);
    EXPECT_EQ(ok.resultCode, 1);
    EXPECT_TRUE(ok.isDefault);
    EXPECT_FALSE(ok.isCancel) << "the OK kind replaces the middle slot's design cancel role";
    // One line of text gets three blank lines above it.
    EXPECT_EQ(layout.lines, (std::vector<std::u16string>{u"", u"", u"", u"Unvollständige Daten"}));
}

TEST(HinweisLayout, LineCountDecidesBlankLinesFontAndScrollBar) {
    struct Case {
        int lines;
        int blankLines;
        bool reducedFont;
        bool scrollBar;
    };
    // Blank lines on top drop by one for every two more lines of text: 1–2 lines get 3, 3–4 get 2,
    // 5–6 get 1, and 7 or more get none. From 9 lines the font shrinks, and from 10 a scroll bar
    // is added.
    const Case cases[] = {
        {1, 3, false, false}, {2, 3, false, false}, {3, 2, false, false}, {4, 2, false, false},
        {5, 1, false, false}, {6, 1, false, false}, {7, 0, false, false}, {8, 0, false, false},
        {9, 0, true, false},  {10, 0, true, true},  {14, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const HinweisLayout layout = errorWithOk(linesOf(c.lines));
        EXPECT_EQ(layout.blankLinesOnTop, c.blankLines);
        // The lines vector holds the blank lines first and then every text line, so its size is
        // their sum; for example 5 lines plus 1 blank line make 6.
        ASSERT_EQ(layout.lines.size(), static_cast<std::size_t>(c.lines + c.blankLines));
        EXPECT_EQ(layout.lines.back(), zeile(c.lines));
        EXPECT_EQ(layout.reducedFont, c.reducedFont);
        EXPECT_EQ(layout.verticalScrollBar, c.scrollBar);
    }
}

TEST(HinweisLayout, OnlyLineFeedsSeparateLinesAndEmptyLinesCount) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    // Empty text still counts as one empty line, and a trailing line feed adds an empty last line.
    // Carriage returns stay inside the line they sit in.
    const Case cases[] = {
        {u"", {u"", u"", u"", u""}},
        {u"a\n", {u"", u"", u"", u"a", u""}},
        {u"a\n\nb", {u"", u"", u"a", u"", u"b"}},
        {u"a\r\nb\rc", {u"", u"", u"", u"a\r", u"b\rc"}},
        {u"In Zeile 3\n\nmuss mind. 1. Qualifikation\nmit \"ja\" angegeben werden.",
         {u"", u"", u"In Zeile 3", u"", u"muss mind. 1. Qualifikation",
          u"mit \"ja\" angegeben werden."}},
        // A name keeps every letter, also those a single-byte code page lacks.
        {u"Kampfrichter Łukasz Żółć\nVerein: Şişli",
         {u"", u"", u"", u"Kampfrichter Łukasz Żółć", u"Verein: Şişli"}},
        // Eight lines, the last one empty, tip over to nine with the trailing line feed.
        {linesOf(8) + u"\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        const HinweisLayout layout = errorWithOk(c.text);
        // An empty expected list marks the nine-line case. It is checked by size, last line and
        // font instead of listing every line.
        if (c.lines.empty()) {
            EXPECT_EQ(layout.lines.size(), 9u);
            EXPECT_EQ(layout.lines.back(), u"");
            EXPECT_TRUE(layout.reducedFont);
        } else {
            EXPECT_EQ(layout.lines, c.lines);
        }
    }
}

TEST(HinweisLayout, KindLetterSetsCaptionPictureAndPanelColour) {
    struct Case {
        char art;
        std::string_view caption;
        HinweisBild bild;
        Rgb colour;
    };
    const Case cases[] = {
        {'C', "Frage", HinweisBild::Fragezeichen, {51, 204, 102}},
        {'E', "Fehler", HinweisBild::Hand, {255, 0, 0}},
        {'I', "Hinweis", HinweisBild::Auskunft, {0, 0, 255}},
        {'W', "Warnung", HinweisBild::Ausrufezeichen, {255, 255, 0}},
        {'e', "Dialog", HinweisBild::Keins, {0, 0, 255}},
        {'X', "Dialog", HinweisBild::Keins, {0, 0, 255}},
        {'\0', "Dialog", HinweisBild::Keins, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        const HinweisLayout layout =
            layoutHinweis(u"x", 1, 1, K::OK, K::Custom, K::Custom, K::Custom, c.art);
        EXPECT_EQ(layout.caption, c.caption);
        EXPECT_EQ(layout.bild, c.bild);
        EXPECT_EQ(layout.panelColour, c.colour);
    }
}

TEST(HinweisLayout, FocusFollowsButtonCountAndDefaultSchalter) {
    struct Case {
        std::uint8_t count;
        std::uint8_t defaultSchalter;
        std::uint8_t focus;
        std::array<bool, 3> visible;
    };
    // With one button only the middle slot shows, and it keeps the focus whatever the default.
    // With two buttons the sides show; default 1 focuses the left slot and the other defaults
    // focus the right one. With three buttons the default is used as given, so 0 leaves no slot
    // focused.
    const Case cases[] = {
        {1, 1, 2, {false, true, false}},
        {1, 3, 2, {false, true, false}},
        {2, 1, 1, {true, false, true}},
        {2, 2, 3, {true, false, true}},
        {2, 3, 3, {true, false, true}},
        {3, 1, 1, {true, true, true}},
        {3, 3, 3, {true, true, true}},
        {3, 0, 0, {true, true, true}},
        // Counts no caller passes are read as the nearest one the dialog can show.
        {0, 1, 2, {false, true, false}},
        {4, 2, 2, {true, true, true}},
        {9, 1, 1, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.count) << "/" << int(c.defaultSchalter));
        const HinweisLayout layout =
            layoutHinweis(u"x", c.count, c.defaultSchalter, K::OK, K::No, K::Help, K::All, 'C');
        EXPECT_EQ(layout.AktiverSchalter, c.focus);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(layout.buttons[i].visible, c.visible[i]) << "button " << i + 1;
        }
    }
}

TEST(HinweisLayout, YesAndNoInTheTwoButtonLayout) {
    const HinweisLayout layout =
        layoutHinweis(u"Speichern?", 2, 2, K::Yes, K::No, K::Custom, K::Custom, 'C');
    // With two buttons the first kind fills the left slot and the second kind the right one, and
    // the middle slot stays hidden.
    const SchalterLayout& yes = layout.buttons[0];
    const SchalterLayout& no = layout.buttons[2];
    EXPECT_EQ(yes.caption, "Ja");
    EXPECT_EQ(yes.glyph, SchalterGlyph::Tick);
    EXPECT_EQ(yes.resultCode, 6);
    EXPECT_TRUE(yes.isDefault);
    EXPECT_FALSE(yes.isCancel);
    EXPECT_EQ(no.caption, "Nein");
    EXPECT_EQ(no.glyph, SchalterGlyph::NoEntry);
    EXPECT_EQ(no.resultCode, 7);
    EXPECT_FALSE(no.isDefault);
    EXPECT_TRUE(no.isCancel);
    // The hidden middle slot keeps its design cancel role, which must not matter while hidden.
    EXPECT_FALSE(layout.buttons[1].visible);
    // Default 2 in the two-button layout focuses the right slot, which is number 3.
    EXPECT_EQ(layout.AktiverSchalter, 3);
}

TEST(HinweisLayout, CustomKindKeepsTheSlotDesignAndTheLayoutDefault) {
    const HinweisLayout one =
        layoutHinweis(u"x", 1, 1, K::Custom, K::Custom, K::Custom, K::Custom, 'I');
    const SchalterLayout& middle = one.buttons[1];
    EXPECT_EQ(middle.caption, "???");
    EXPECT_EQ(middle.glyph, SchalterGlyph::NoEntry);
    EXPECT_EQ(middle.resultCode, 7);
    EXPECT_TRUE(middle.isDefault);
    EXPECT_TRUE(middle.isCancel);

    const HinweisLayout three =
        layoutHinweis(u"x", 3, 1, K::Custom, K::Custom, K::Custom, K::Custom, 'I');
    EXPECT_EQ(three.buttons[0].resultCode, 1);
    EXPECT_TRUE(three.buttons[0].isDefault);
    EXPECT_EQ(three.buttons[0].glyph, SchalterGlyph::Tick);
    EXPECT_EQ(three.buttons[1].resultCode, 7);
    EXPECT_FALSE(three.buttons[1].isDefault);
    EXPECT_TRUE(three.buttons[1].isCancel);
    // The right slot's design answers 0, shows a question mark and has no cancel role.
    EXPECT_EQ(three.buttons[2].resultCode, 0);
    EXPECT_EQ(three.buttons[2].glyph, SchalterGlyph::QuestionMark);
    EXPECT_FALSE(three.buttons[2].isCancel);
}

TEST(HinweisLayout, EveryKindOnTheRightButton) {
    struct Case {
        TSchalterKind kind;
        std::string_view caption;
        SchalterGlyph glyph;
        std::uint16_t code;
        bool isDefault;
        bool isCancel;
    };
    // OK and Yes make their slot the default, and Cancel and No make it the cancel button, in
    // whatever slot they sit. Close answers 2 like Cancel but takes no cancel role. An unknown
    // kind value reads as Custom.
    const Case cases[] = {
        {K::Custom, "???", SchalterGlyph::QuestionMark, 0, false, false},
        {K::OK, "OK", SchalterGlyph::Tick, 1, true, false},
        {K::Cancel, "Abbruch", SchalterGlyph::Cancel, 2, false, true},
        {K::Help, "Hilfe", SchalterGlyph::QuestionMark, 0, false, false},
        {K::Yes, "Ja", SchalterGlyph::Tick, 6, true, false},
        {K::No, "Nein", SchalterGlyph::NoEntry, 7, false, true},
        {K::Close, "Ende", SchalterGlyph::Close, 2, false, false},
        {K::Abort, "Abbruch", SchalterGlyph::Abort, 3, false, false},
        {K::Retry, "Nochmal", SchalterGlyph::Retry, 4, false, false},
        {K::Ignore, "Ignorieren", SchalterGlyph::Ignore, 5, false, false},
        {K::All, "Alle", SchalterGlyph::All, 12, false, false},
        {static_cast<TSchalterKind>(200), "???", SchalterGlyph::QuestionMark, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // With three buttons the kind under test sits in the right slot, away from the default
        // slot 1, so the right slot's isDefault comes from the kind alone.
        const HinweisLayout layout = layoutHinweis(u"x", 3, 1, K::OK, K::No, c.kind, K::OK, 'W');
        const SchalterLayout& right = layout.buttons[2];
        EXPECT_EQ(right.caption, c.caption);
        EXPECT_EQ(right.glyph, c.glyph);
        EXPECT_EQ(right.resultCode, c.code);
        EXPECT_EQ(right.isDefault, c.isDefault);
        EXPECT_EQ(right.isCancel, c.isCancel);
    }
}

TEST(HinweisLayout, ReducedFontIsFourFifthsRounded) {
    // The size is four fifths, rounded to nearest: 12 × 0.8 = 9.6 gives 10, 8 × 0.8 = 6.4 gives 6,
    // and 11 × 0.8 = 8.8 gives 9.
    EXPECT_EQ(reducedFontSize(12), 10);
    EXPECT_EQ(reducedFontSize(8), 6);
    EXPECT_EQ(reducedFontSize(9), 7);
    EXPECT_EQ(reducedFontSize(11), 9);
    EXPECT_EQ(reducedFontSize(10), 8);
}

} // namespace
} // namespace jurix
