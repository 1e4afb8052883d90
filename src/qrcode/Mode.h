#pragma once

#include <cstdint>

namespace jurix {

class TVersion;

// The caller's encoding option. Note the names of 4 and 5: qrUTF8NoBOM is the one that writes
// the byte-order mark EF BB BF before the UTF-8 text, qrUTF8BOM writes none.
enum TQRCodeEncoding : int {
    qrAuto = 0,
    qrNumeric = 1,
    qrAlphanumeric = 2,
    qrISO88591 = 3,
    qrUTF8NoBOM = 4,
    qrUTF8BOM = 5,
};

enum class TMode {
    qmTerminator,
    qmNumeric,
    qmAlphanumeric,
    qmStructuredAppend,
    qmByte,
    qmECI,
    qmKanji,
    qmFNC1FirstPosition,
    qmFNC1SecondPosition,
    qmHanzi,
};

int ModeIndicatorBits(TMode mode);
int CharacterCountBits(TMode mode, const TVersion& version);
// 0-9, A-Z, space and $%*+-./: map to 0 ... 44; every other code unit to -1.
int AlphanumericValue(char16_t codeUnit);

} // namespace jurix
