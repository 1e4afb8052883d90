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

TEST(LabelLayout, LongTextsAreDrawnInFull) {
    RecordingCanvas canvas;
    canvas.setFont(labelFont());
    PrintState state = labelState(FormatAvery, 2, 600, 600);
    const std::u16string longName(80, u'W');
    drawLabelTexts(canvas, state, {longName, u"", u"Verein; mit \"Zeichen\""});
    const std::vector<Placed> placed = placedTexts(canvas);
    EXPECT_EQ(placed[0].text, longName);
    EXPECT_EQ(placed[1].text, u"");
    EXPECT_EQ(placed[2].text, u"Verein; mit \"Zeichen\"");
}

} // namespace
} // namespace jurix
