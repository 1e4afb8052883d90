#pragma once

#include "table/JudgeTable.h"

#include <string>

namespace jurix {

// The text a label's QR code carries for one data row:
// KAMPFRICHTER;3;family;given;club;licence;club number;qualifications;MWD;#;
// The cells go in as they stand (the print run has trimmed them): nothing is escaped.
inline constexpr std::u16string_view PayloadStart = u"KAMPFRICHTER;3;";
inline constexpr std::u16string_view PayloadEnd = u"#;";

// The abbreviations of the qualifications the row has ("ja" anywhere in the cell, exact
// case), separated by blanks: "WKR ST AW SCH FW" at most.
std::u16string qualificationList(const TableRow& row);

std::u16string qrPayload(const TableRow& row);

// Whether a QR symbol of any version holds the payload as the label encodes it: the UTF-8
// byte-order mark and the payload in UTF-8, in byte mode at level L.
bool payloadFitsSymbol(const std::u16string& payload);

} // namespace jurix
