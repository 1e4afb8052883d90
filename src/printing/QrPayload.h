#pragma once

#include "table/JudgeTable.h"

#include <string>

namespace jurix {

// The text a label's QR code carries for one data row (`labelcode/LabelCode.h`). The cells go
// in as they stand (the print run has trimmed them).
std::u16string qrPayload(const TableRow& row);

// Whether a QR symbol of any version holds the payload as the label encodes it: the UTF-8
// byte-order mark and the payload in UTF-8, in byte mode at level L.
bool payloadFitsSymbol(const std::u16string& payload);

} // namespace jurix
