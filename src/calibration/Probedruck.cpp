/*
 * Draws and prints the calibration test page. zeichneProbeseite converts millimetre positions to
 * device coordinates through the state. It adds offsetX only to the vertical line and its texts
 * and offsetY only to the horizontal line and its texts, so each line moves only along the axis
 * its offset measures. druckeProbeseite first writes the offsets and the open job's canvas
 * densities into the state, then draws. A failure while drawing aborts the document and passes the
 * exception on.
 */
#include "Probedruck.h"

#include "printing/PrinterList.h"

#include <string>

namespace jurix {

namespace {

// All texts use 8 points. Only the boldness and the turn differ from line to line.
constexpr int SchriftGroesse = 8;
// Counter-clockwise: the text runs upwards beside the vertical line.
constexpr int Senkrecht = 90;

// The vertical line and where its texts go, in millimetres before the offset.
constexpr double SenkrechteLinieX = 105;
constexpr double SenkrechteLinieOben = 10;
constexpr double SenkrechteLinieUnten = 110;
constexpr double SenkrechteTexteMitte = 60;
// The three text lines start 1 mm right of the line and lie 3 mm apart.
constexpr double SenkrechteTexteX[] = {106, 109, 112};

// The horizontal line and where its texts go.
constexpr double WaagerechteLinieY = 65;
constexpr double WaagerechteLinieLinks = 10;
constexpr double WaagerechteLinieRechts = 90;
constexpr double WaagerechteTexteMitte = 50;
// Here the text lines start 1 mm below the line, also 3 mm apart.
constexpr double WaagerechteTexteY[] = {66, 69, 72};

// Each line gets a freshly built font, so the middle line's bold does not carry over to the third.
CanvasFont probedruckSchrift(bool fett, int drehung) {
    CanvasFont schrift;
    schrift.name = u"Arial";
    schrift.sizePoints = SchriftGroesse;
    schrift.bold = fett;
    schrift.rotationDegrees = drehung;
    return schrift;
}

struct Textzeile {
    double position;
    bool fett;
    std::u16string_view text;
};

// Each block is three lines: a regular one, the bold one that names the distance, a regular
// one.
void schreibeSenkrecht(Canvas& canvas, const PrintState& state) {
    const Textzeile zeilen[] = {
        {SenkrechteTexteX[0], false, ProbedruckSenkrechtZeile1},
        {SenkrechteTexteX[1], true, ProbedruckSenkrechtZeile2},
        {SenkrechteTexteX[2], false, ProbedruckZeile3},
    };
    // With the font turned, the text's top faces the line and its middle sits at the
    // reference point's height.
    const int y = verticalToDevice(state, SenkrechteTexteMitte);
    // Only x changes from line to line, and it includes offsetX, so the texts move with the line
    // that offsetX shifts.
    for (const Textzeile& zeile : zeilen) {
        canvas.setFont(probedruckSchrift(zeile.fett, Senkrecht));
        canvas.textOut(horizontalToDevice(state, zeile.position + state.offsetX), y,
                       std::u16string(zeile.text));
    }
}

void schreibeWaagerecht(Canvas& canvas, const PrintState& state) {
    const Textzeile zeilen[] = {
        {WaagerechteTexteY[0], false, ProbedruckWaagerechtZeile1},
        {WaagerechteTexteY[1], true, ProbedruckWaagerechtZeile2},
        {WaagerechteTexteY[2], false, ProbedruckZeile3},
    };
    // x stays at 50 mm without any offset: the texts stay centred over the line's middle, and that
    // middle does not shift sideways either.
    const int x = horizontalToDevice(state, WaagerechteTexteMitte);
    for (const Textzeile& zeile : zeilen) {
        canvas.setFont(probedruckSchrift(zeile.fett, 0));
        canvas.textOut(x, verticalToDevice(state, zeile.position + state.offsetY),
                       std::u16string(zeile.text));
    }
}

// The message names the printer at the current index of the printer list.
std::string druckerFehltText(const Printer& drucker) {
    return printerNotInstalledMessage(printerNameAt(drucker.printers(), drucker.printerIndex()));
}

} // namespace

void zeichneProbeseite(Canvas& canvas, const PrintState& state) {
    // With CenterTop, each textOut position is the top middle of its text, so the text arrays give
    // where the text's top edge lies.
    canvas.setTransparentBackground();
    canvas.setTextAlign(TextAlign::CenterTop);
    canvas.setFont(probedruckSchrift(false, 0));

    // Example: with offsetX 2, the line is drawn at 107 mm, while its ends stay at 10 and 110 mm.
    const int linieX = horizontalToDevice(state, SenkrechteLinieX + state.offsetX);
    canvas.drawLine(linieX, verticalToDevice(state, SenkrechteLinieOben), linieX,
                    verticalToDevice(state, SenkrechteLinieUnten));
    schreibeSenkrecht(canvas, state);

    // The horizontal line moves only downwards by offsetY; its ends at 10 and 90 mm stay where
    // they are.
    const int linieY = verticalToDevice(state, WaagerechteLinieY + state.offsetY);
    canvas.drawLine(horizontalToDevice(state, WaagerechteLinieLinks), linieY,
                    horizontalToDevice(state, WaagerechteLinieRechts), linieY);
    schreibeWaagerecht(canvas, state);
}

void druckeProbeseite(Printer& drucker, PrintState& state, std::int16_t h, std::int16_t v) {
    // Checked before the offsets are stored and before a document is begun, so a missing printer
    // leaves the state and the printer untouched.
    if (!drucker.currentInstalled()) {
        throw PrinterGoneError(druckerFehltText(drucker));
    }
    state.offsetX = h;
    state.offsetY = v;
    drucker.setTitle(std::u16string(ProbedruckTitel));
    drucker.beginDoc();
    try {
        Canvas& canvas = drucker.canvas();
        // The densities are read after beginDoc, from the canvas of the open job, because
        // zeichneProbeseite converts through the state alone.
        state.densityX = canvas.pixelsPerInchX();
        state.densityY = canvas.pixelsPerInchY();
        zeichneProbeseite(canvas, state);
        drucker.endDoc();
    } catch (...) {
        drucker.abortDoc();
        throw;
    }
}

} // namespace jurix
