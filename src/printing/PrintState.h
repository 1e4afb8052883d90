#pragma once

#include <cstdint>

namespace jurix {

// The print state of the label printing and of the test print: the printer's densities, the
// sheet geometry and label cursor of the current run, and the offsets of the current printer.
// There is one of it for the program.
struct PrintState {
    // Pixels per inch of the open job's device; whole numbers, taken when a job begins.
    double densityX = 0;
    double densityY = 0;

    // Label cursor: row and column of the current label, counted from 1; a column of 0 means
    // that the next label takes the first column.
    std::int32_t labelRow = 0;
    std::int32_t labelColumn = 0;
    std::int32_t rowsPerSheet = 0;
    std::int32_t columnsPerSheet = 0;
    // Top-left corner of the current label, millimetres.
    double labelTop = 0;
    double labelLeft = 0;
    // Sheet geometry, millimetres.
    double columnPitch = 0;
    double rowPitch = 0;
    double topMargin = 0;
    double leftMargin = 0;
    // Offsets of the current printer, whole millimetres: positive moves right and down.
    std::int16_t offsetX = 0;
    std::int16_t offsetY = 0;
};

// To the nearest whole number, an exact half to the even neighbour (2.5 gives 2, 3.5 gives 4).
long double roundHalfEven(long double value);

// The millimetre rule: m millimetres become Round(m / 25.4 × density) device units. The
// quotient comes first and everything is done in extended precision, so that results agree to
// the last unit with the positions the labels were designed for; halves go to the even
// neighbour. Sum a position in millimetres before converting it once, and convert a length on
// its own, never as the difference of two converted positions.
std::int32_t millimetreToDevice(long double millimetres, long double density);

inline std::int32_t horizontalToDevice(const PrintState& state, long double millimetres) {
    return millimetreToDevice(millimetres, state.densityX);
}

inline std::int32_t verticalToDevice(const PrintState& state, long double millimetres) {
    return millimetreToDevice(millimetres, state.densityY);
}

// The current label's origin from the cursor, the sheet geometry and the offsets.
void computeLabelPosition(PrintState& state);

} // namespace jurix
