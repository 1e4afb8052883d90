#include "printing/LabelLayout.h"
#include "printing/PagePlan.h"
#include "printing/SheetFormat.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::CanvasCall;
using test::RecordingCanvas;

PrintState labelState(int format, int label, double dpiX, double dpiY, int versatzX = 0,
                      int versatzY = 0) {
    PrintState state;
    applySheetFormat(state, SheetFormats[format]);
    state.densityX = dpiX;
    state.densityY = dpiY;
    state.offsetX = static_cast<std::int16_t>(versatzX);
    state.offsetY = static_cast<std::int16_t>(versatzY);
    setStartLabel(state, label);
    std::string altVerein(NoClub);
    advanceLabel(state, false, "", altVerein);
    return state;
}

const LabelTexts Muster{u"Muster", u"Erika", u"SV Beispiel"};

struct Placed {
    std::u16string text;
    int x;
    int y;
    int points;
};

std::vector<Placed> placedTexts(const RecordingCanvas& canvas) {
    std::vector<Placed> placed;
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Text)) {
        placed.push_back({call.text, call.x, call.y, call.font.sizePoints});
    }
    return placed;
}

TEST(LabelLayout, WorkedExampleAtSixHundred) {
    RecordingCanvas canvas;
    canvas.setFont(labelFont());
    PrintState state = labelState(FormatAvery, 1, 600, 600);
    drawLabelTexts(canvas, state, Muster);

    const std::vector<Placed> placed = placedTexts(canvas);
    ASSERT_EQ(placed.size(), 4u);
    const Placed expected[] = {
        {u"Muster", 1016, 628, 13},
        {u"Erika", 1016, 865, 13},
        {u"SV Beispiel", 307, 1219, 13},
        {u"Jurix-QR   (Vers. 3)", 307, 1148, 6},
    };
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].text, expected[i].text);
        EXPECT_EQ(placed[i].x, expected[i].x) << i;
        EXPECT_EQ(placed[i].y, expected[i].y) << i;
        EXPECT_EQ(placed[i].points, expected[i].points) << i;
    }
    for (const CanvasCall& call : canvas.calls) {
        EXPECT_EQ(call.align, TextAlign::LeftTop);
        EXPECT_EQ(call.font.name, u"Arial");
        EXPECT_FALSE(call.font.bold);
    }
    // The next label's surname is drawn at 13 points again.
    EXPECT_EQ(canvas.font().sizePoints, 13);
    EXPECT_EQ(codeRect(state), (DeviceRect{307, 628, 520, 520}));
}

TEST(LabelLayout, DensitiesPerAxisAndOffsets) {
    struct Case {
        int label;
        double dpiX;
        double dpiY;
        int versatzX;
        int versatzY;
        Placed surname;
        DeviceRect code;
    };
    // 600 across and 300 down: the code is 520 x 260 device units, a 22 mm square; the
    // offsets move everything 3 mm right and 2 mm up.
    const Case cases[] = {
        {1, 600, 300, 0, 0, {u"Muster", 1016, 314, 13}, {307, 314, 520, 260}},
        {1, 600, 600, 3, -2, {u"Muster", 1087, 581, 13}, {378, 581, 520, 520}},
        {12, 300, 300, 0, 0, {u"Muster", 1654, 2812, 13}, {1299, 2812, 260, 260}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.setFont(labelFont());
        PrintState state = labelState(FormatAvery, c.label, c.dpiX, c.dpiY, c.versatzX, c.versatzY);
        drawLabelTexts(canvas, state, Muster);
        const Placed surname = placedTexts(canvas).front();
        EXPECT_EQ(surname.x, c.surname.x) << c.label;
        EXPECT_EQ(surname.y, c.surname.y) << c.label;
        EXPECT_EQ(codeRect(state), c.code) << c.label;
    }
}

// Drawn as it stands, a line too wide for its label runs into the neighbouring label, over its
// texts and its code. The test canvas makes every character half an em wide: at 600 dots per inch
// the surname's 60 mm hold 26 characters at 13 points, the club's 90 mm hold 39.
TEST(LabelLayout, ALineTooWideForItsLabelIsDrawnSmallerOrCut) {
    const auto ws = [](std::size_t count) {
        return std::u16string(count, u'W');
    };
    struct Case {
        LabelTexts texts;
        Placed surname;
        Placed club;
    };
    const Case cases[] = {
        {{ws(26), u"", ws(39)}, {ws(26), 3307, 628, 13}, {ws(39), 2598, 1219, 13}},
        {{ws(27), u"", ws(40)}, {ws(27), 3307, 628, 12}, {ws(40), 2598, 1219, 12}},
        // Too wide even at 7 points: cut where the ellipsis still fits, a pair of surrogates
        // kept whole.
        {{ws(80), u"", ws(255)}, {ws(47) + u"…", 3307, 628, 7}, {ws(71) + u"…", 2598, 1219, 7}},
        {{ws(46) + u"\U0001F600" + ws(20), u"", u""},
         {ws(46) + u"…", 3307, 628, 7},
         {u"", 2598, 1219, 13}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.setFont(labelFont());
        PrintState state = labelState(FormatAvery, 2, 600, 600);
        drawLabelTexts(canvas, state, c.texts);
        const std::vector<Placed> placed = placedTexts(canvas);
        ASSERT_EQ(placed.size(), 4u);
        for (const auto& [drawn, wanted] : {std::pair{placed[0], c.surname}, {placed[2], c.club}}) {
            EXPECT_EQ(drawn.text, wanted.text);
            EXPECT_EQ(drawn.x, wanted.x);
            EXPECT_EQ(drawn.y, wanted.y);
            EXPECT_EQ(drawn.points, wanted.points) << drawn.text.size();
        }
        EXPECT_EQ(placed[1].points, 13);
        EXPECT_EQ(canvas.font().sizePoints, 13);
    }
}

} // namespace
} // namespace jurix
