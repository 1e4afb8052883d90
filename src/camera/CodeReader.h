#pragma once

#include "FrameLayout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace jurix {

struct CodeCorner {
    int x = 0;
    int y = 0;
};

struct FoundCode {
    // What the code holds, read as UTF-8 where it is UTF-8: a byte-order mark at its start stays
    // (U+FEFF), as a scanner hands it on.
    std::u16string text;
    // Top left, top right, bottom right, bottom left of the symbol as it stands in the picture,
    // in the picture's pixels.
    std::array<CodeCorner, 4> corners{};
};

enum class ReadScope {
    // The camera: one label at a time, and the reader stops at the first code.
    FirstCode,
    // A picture: every code in it.
    EveryCode,
};

// Reads the QR codes in the luminance; no other kind of code is looked for.
std::vector<FoundCode> readQrCodes(const LuminanceView& picture, ReadScope scope);

// The text as a listing shows it: without the byte-order mark at its start.
std::u16string_view withoutByteOrderMark(std::u16string_view text);

} // namespace jurix
