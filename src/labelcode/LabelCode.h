#pragma once

#include "table/JudgeTable.h"

#include <optional>
#include <string>
#include <string_view>

// The text in a label's QR code, and the one place that knows its shape:
//     KAMPFRICHTER;3;family;given;club;licence;club number;qualifications;MWD;#;
// The symbol holds the UTF-8 byte-order mark before it. The labels write it, the check-in
// reads it back, and both take its marker, its order of fields and its version from here.
namespace jurix {

// The seven fields a label's code carries about its judge, in the code's order (the licence
// number before the club ID).
struct JudgeFields {
    std::u16string familienname;
    std::u16string vorname;
    std::u16string verein;
    std::u16string lizenzNr;
    std::u16string vereinsId;
    // The qualifications as the code lists them: "WKR ST".
    std::u16string qualifications;
    std::u16string mwd;

    bool operator==(const JudgeFields&) const = default;
};

namespace labelcode {

inline constexpr std::u16string_view Marker = u"KAMPFRICHTER";
inline constexpr char16_t Separator = u';';
// The version the program's labels carry; a code of another version is read by position.
inline constexpr int CurrentVersion = 3;
inline constexpr std::u16string_view End = u"#;";
// What the symbol holds before the text.
inline constexpr std::u16string_view ByteOrderMark = u"\uFEFF";

} // namespace labelcode

// The qualifications a data row has ("ja" anywhere in the cell, exact case), by their column
// captions in the list's order and separated by blanks: "WKR ST AW SCH FW" at most, and never
// more than 40 characters.
std::u16string qualificationsOf(const TableRow& row);

// The code's text for these fields, as they stand: nothing is escaped.
std::u16string labelCodeText(const JudgeFields& judge);

// What follows "KAMPFRICHTER;" in a code: its version and the fields that are there, in the
// code's order. None when it does not begin with a version (digits, at most four, not 0).
struct LabelCodeFields {
    int version = 0;
    JudgeFields judge;
};
std::optional<LabelCodeFields> readLabelCodeFields(std::u16string_view afterMarker);

} // namespace jurix
