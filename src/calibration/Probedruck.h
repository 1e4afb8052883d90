#pragma once

#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "printing/PrintState.h"

#include <cstdint>
#include <string_view>

// The test page of the printer calibration: a vertical line that should lie 105 mm from the
// sheet's left edge and a horizontal one that should lie 65 mm from its top edge, each with
// three lines of text saying so. The user measures them and corrects the offsets until they
// do.
namespace jurix {

inline constexpr std::u16string_view ProbedruckTitel = u"Drucker-Kalibrierung";

inline constexpr std::u16string_view ProbedruckSenkrechtZeile1 = u"OK, wenn diese Linie";
inline constexpr std::u16string_view ProbedruckSenkrechtZeile2 =
    u"genau 105 mm vom linken Blattrand";
inline constexpr std::u16string_view ProbedruckWaagerechtZeile1 = u"OK, wenn diese Linie";
inline constexpr std::u16string_view ProbedruckWaagerechtZeile2 =
    u"genau 65 mm vom oberen Blattrand";
inline constexpr std::u16string_view ProbedruckZeile3 = u"entfernt ist.";

// Draws the page with the densities and offsets held in `state` (offsetX to the right,
// offsetY downwards). Millimetres count from the corner of the printable area.
void zeichneProbeseite(Canvas& canvas, const PrintState& state);

// Prints the one-page test job on the printer's current printer with the offsets h (to the
// right) and v (downwards), exactly as they would be stored. They and the printer's densities
// stay in `state` until the next print run replaces them. A failing printer raises
// PrinterError (PrinterGoneError, before anything else, when it is no longer installed); the
// broken job is dropped first, so nothing half-drawn reaches the printer.
void druckeProbeseite(Printer& drucker, PrintState& state, std::int16_t h, std::int16_t v);

} // namespace jurix
