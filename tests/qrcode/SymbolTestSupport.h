#pragma once

#include "qrcode/ByteMatrix.h"
#include "qrcode/QRCode.h"

#include <string>
#include <vector>

namespace jurix::testing {

// The four penalty rules cell by cell, written as plainly as possible: the oracle for the
// word-parallel scorer.
int ReferencePenalty(const TByteMatrix& matrix);

// The codewords a reader would take from a finished symbol: data cells in zigzag order,
// unmasked, eight bits to a byte (remainder bits dropped).
std::vector<int> ReadCodewords(const TQRCode& symbol);

TQRCode Encode(const std::u16string& text, int encodingOption);

} // namespace jurix::testing
