/*
 * Keeps the start label within the chosen format's sheet, and copies a format's geometry into the
 * print state when a run begins.
 */
#include "printing/SheetFormat.h"

#include <algorithm>

namespace jurix {

StartLabel startLabelAfterFormatChange(int entry, int startLabel) {
    // Any entry other than FormatHerma takes the AVERY maximum. For example, start label 14
    // becomes 12 after switching to AVERY.
    const int maximum = entry == FormatHerma ? SheetFormats[FormatHerma].highestStartLabel
                                             : SheetFormats[FormatAvery].highestStartLabel;
    return {maximum, std::min(startLabel, maximum)};
}

void applySheetFormat(PrintState& state, const SheetFormat& format) {
    state.columnsPerSheet = format.columnsPerSheet;
    state.rowsPerSheet = format.rowsPerSheet;
    state.columnPitch = format.columnPitch;
    state.rowPitch = format.rowPitch;
    state.topMargin = format.topMargin;
    state.leftMargin = format.leftMargin;
}

} // namespace jurix
