/*
 * Implements the millimetre arithmetic of the print state. A hand-written half-even rounding feeds
 * the conversion of millimetres to device units. The label origin is summed in millimetres from
 * the cursor, the sheet geometry and the printer offsets.
 */
#include "printing/PrintState.h"

#include <cmath>
#include <limits>

namespace jurix {

long double roundHalfEven(long double value) {
    // Whatever rounding mode the floating-point unit is in.
    const long double below = std::floor(value);
    const long double fraction = value - below;
    // Example: 2.5 has below 2 and fraction 0.5, and 2 is even, so it gives 2. 3.5 has below 3,
    // which is odd, so it gives 4. -2.5 has below -3, and fmod gives -1, which is nonzero, so it
    // gives -2.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0)) {
        return below + 1;
    }
    return below;
}

std::int32_t millimetreToDevice(long double millimetres, long double density) {
    constexpr long double MillimetresPerInch = 25.4L;
    const long double units = millimetres / MillimetresPerInch * density;
    // A NaN, from a NaN length or an infinite length times a zero density, gives 0 instead of
    // reaching the cast.
    if (std::isnan(units)) {
        return 0;
    }
    constexpr long double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double Highest = std::numeric_limits<std::int32_t>::max();
    // Values beyond the int32 range clamp to its ends, because casting an out-of-range long double
    // to int32 is undefined behaviour.
    if (units <= Lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (units >= Highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(roundHalfEven(units));
}

void computeLabelPosition(PrintState& state) {
    // Summed in extended precision and stored as a double, like every millimetre value.
    const long double y = static_cast<long double>(state.labelRow - 1) * state.rowPitch +
                          state.topMargin + state.offsetY;
    const long double x = static_cast<long double>(state.labelColumn - 1) * state.columnPitch +
                          state.leftMargin + state.offsetX;
    // Example: labelRow 2, rowPitch 42.3, topMargin 21.6 and offsetY 1 give 42.3 + 21.6 + 1 = 64.9
    // mm. The row is reduced by 1 because the cursor counts from 1.
    state.labelTop = static_cast<double>(y);
    state.labelLeft = static_cast<double>(x);
}

} // namespace jurix
