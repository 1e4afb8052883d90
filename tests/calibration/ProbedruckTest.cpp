/*
 * Checks the calibration test page that druckeProbeseite draws, using a RecordingPrinter. Each
 * Seite row gives a printer resolution, an offset pair, and the lines and texts expected in device
 * units. linien and texte reduce the recorded canvas calls to values that can be compared with a
 * row. Besides the drawing, the first test checks the job title, the begin and end steps, the
 * fixed font and alignment of every text, and that PrintState is left holding the density and
 * offsets used. The other three tests cover a printer that cannot begin, one removed since it was
 * listed, and a job whose end fails, raised through PruefDrucker after the page was drawn.
 */
#include "calibration/Probedruck.h"

#include "PruefDrucker.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace jurix {
namespace {

using test::CanvasCall;
using test::RecordingPrinter;

struct Linie {
    int x1, y1, x2, y2;
    bool operator==(const Linie&) const = default;
};

struct Text {
    int x, y;
    std::u16string text;
    bool bold;
    int rotation;
    bool operator==(const Text&) const = default;
};

// These overloads let gtest print a mismatching Linie or Text readably; a Text prints without its
// string, so a wrong string shows only as a failed equality.
void PrintTo(const Linie& l, std::ostream* os) {
    *os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}

void PrintTo(const Text& t, std::ostream* os) {
    *os << "(" << t.x << "," << t.y << (t.bold ? " bold" : "") << " rot " << t.rotation << ")";
}

// Keeps only line calls, in the order they were recorded, so comparing with a row's linien checks
// the drawing order as well as the positions.
std::vector<Linie> linien(const test::RecordingCanvas& canvas) {
    std::vector<Linie> found;
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Line)) {
        found.push_back({call.x, call.y, call.x2, call.y2});
    }
    return found;
}

// Text keeps only what differs between the page's texts; alignment, transparency, font name, size
// and page are the same for all and are checked in the test loop.
std::vector<Text> texte(const test::RecordingCanvas& canvas) {
    std::vector<Text> found;
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Text)) {
        found.push_back({call.x, call.y, call.text, call.font.bold, call.font.rotationDegrees});
    }
    return found;
}

// h and v are the offsets handed to druckeProbeseite; in the third row h = 2 and v = -1 move the
// page 2 mm right and 1 mm up.
struct Seite {
    int dpiX, dpiY;
    std::int16_t h, v;
    std::vector<Linie> linien;
    std::vector<Text> texte;
};

// Device positions worked out by hand from the millimetres: 105 mm across at 600 pixels per
// inch is 2480.3, so 2480; 65 mm down at 300 is 767.7, so 768.
const Seite Seiten[] = {
    {600,
     600,
     0,
     0,
     {{2480, 236, 2480, 2598}, {236, 1535, 2126, 1535}},
     {{2504, 1417, u"OK, wenn diese Linie", false, 90},
      {2575, 1417, u"genau 105 mm vom linken Blattrand", true, 90},
      {2646, 1417, u"entfernt ist.", false, 90},
      {1181, 1559, u"OK, wenn diese Linie", false, 0},
      {1181, 1630, u"genau 65 mm vom oberen Blattrand", true, 0},
      {1181, 1701, u"entfernt ist.", false, 0}}},
    {600,
     300,
     0,
     0,
     {{2480, 118, 2480, 1299}, {236, 768, 2126, 768}},
     {{2504, 709, u"OK, wenn diese Linie", false, 90},
      {2575, 709, u"genau 105 mm vom linken Blattrand", true, 90},
      {2646, 709, u"entfernt ist.", false, 90},
      {1181, 780, u"OK, wenn diese Linie", false, 0},
      {1181, 815, u"genau 65 mm vom oberen Blattrand", true, 0},
      {1181, 850, u"entfernt ist.", false, 0}}},
    // 2 mm to the right and 1 mm up: the lines at 107 mm and 64 mm.
    {600,
     300,
     2,
     -1,
     {{2528, 118, 2528, 1299}, {236, 756, 2126, 756}},
     {{2551, 709, u"OK, wenn diese Linie", false, 90},
      {2622, 709, u"genau 105 mm vom linken Blattrand", true, 90},
      {2693, 709, u"entfernt ist.", false, 90},
      {1181, 768, u"OK, wenn diese Linie", false, 0},
      {1181, 803, u"genau 65 mm vom oberen Blattrand", true, 0},
      {1181, 839, u"entfernt ist.", false, 0}}},
};

// All rows run inside one test, so SCOPED_TRACE labels each failure with the row's resolution and
// offsets.
TEST(Probedruck, DrawsBothLinesAndTheirTextsInDeviceUnits) {
    for (const Seite& seite : Seiten) {
        SCOPED_TRACE(testing::Message()
                     << seite.dpiX << "x" << seite.dpiY << " h " << seite.h << " v " << seite.v);
        RecordingPrinter drucker({u"Etikettendrucker"}, seite.dpiX, seite.dpiY);
        PrintState state;
        druckeProbeseite(drucker, state, seite.h, seite.v);

        EXPECT_EQ(drucker.title, u"Drucker-Kalibrierung");
        EXPECT_EQ(drucker.steps, (std::vector<std::string>{"beginDoc", "endDoc"}));
        const test::RecordingCanvas& canvas = drucker.recording();
        EXPECT_EQ(linien(canvas), seite.linien);
        EXPECT_EQ(texte(canvas), seite.texte);
        for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Text)) {
            EXPECT_EQ(call.align, TextAlign::CenterTop);
            EXPECT_TRUE(call.transparent);
            EXPECT_EQ(call.font.name, u"Arial");
            EXPECT_EQ(call.font.sizePoints, 8);
            EXPECT_EQ(call.page, 1);
        }
        // The next print run starts from what the test page used.
        EXPECT_EQ(state.densityX, seite.dpiX);
        EXPECT_EQ(state.densityY, seite.dpiY);
        EXPECT_EQ(state.offsetX, seite.h);
        EXPECT_EQ(state.offsetY, seite.v);
    }
}

// A printer that fails to begin must surface PrinterError, leave no job open and have received no
// drawing calls.
TEST(Probedruck, APrinterThatCannotBeginRaisesItsError) {
    RecordingPrinter drucker;
    drucker.failBegin = true;
    PrintState state;
    EXPECT_THROW(druckeProbeseite(drucker, state, 0, 0), PrinterError);
    EXPECT_FALSE(drucker.printing());
    EXPECT_TRUE(drucker.recording().calls.empty());
}

// The printer is still listed but marked removed, so the error names it and not even beginDoc is
// reached.
TEST(Probedruck, APrinterRemovedSinceItWasListedIsNamedAndNothingPrinted) {
    RecordingPrinter drucker({u"Etikettendrucker"});
    drucker.removed = {u"Etikettendrucker"};
    PrintState state;
    try {
        druckeProbeseite(drucker, state, 0, 0);
        FAIL() << "no error";
    } catch (const PrinterGoneError& error) {
        EXPECT_STREQ(error.what(), "Der Drucker \"Etikettendrucker\" ist nicht mehr installiert.");
    }
    EXPECT_TRUE(drucker.steps.empty());
}

// PruefDrucker records endDoc and then throws, so the expected steps show that the failed job is
// then aborted through the same printer.
TEST(Probedruck, AJobThatFailsAtItsEndIsDroppedAndTheErrorRaised) {
    RecordingPrinter drucker;
    test::PruefDrucker pruef(drucker);
    pruef.failEnd = true;
    PrintState state;
    EXPECT_THROW(druckeProbeseite(pruef, state, 0, 0), PrinterError);
    EXPECT_EQ(drucker.steps, (std::vector<std::string>{"beginDoc", "endDoc", "abortDoc"}));
    EXPECT_FALSE(drucker.printing());
}

} // namespace
} // namespace jurix
