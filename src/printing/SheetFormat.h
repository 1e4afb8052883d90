#pragma once

#include "printing/PrintState.h"

#include <array>
#include <string_view>

namespace jurix {

// One kind of label sheet. Lengths in millimetres.
struct SheetFormat {
    std::u16string_view text; // the entry of the format list
    int columnsPerSheet;
    int rowsPerSheet;
    double columnPitch;
    double rowPitch;
    double topMargin;
    double leftMargin;
    int highestStartLabel;
};

// The format list offers these two, in this order; the first is chosen at start.
inline constexpr std::array<SheetFormat, 2> SheetFormats = {{
    {u" AVERY Zweckform 3659", 2, 6, 97.0, 42.3, 21.6, 8.0, 12},
    {u" HERMA 4678 / 5076 / 8635", 2, 7, 101.6, 38.1, 14.0, 4.0, 14},
}};

inline constexpr int FormatAvery = 0;
inline constexpr int FormatHerma = 1;

// The start label's bounds after the format list changed to `entry`.
struct StartLabel {
    int maximum;
    int value;
};

// The highest start label follows the format; a start label beyond it comes down to it. The
// sheet geometry itself is copied only when a print run starts.
StartLabel startLabelAfterFormatChange(int entry, int startLabel);

// Copies the sheet geometry of a format into the print state.
void applySheetFormat(PrintState& state, const SheetFormat& format);

} // namespace jurix
