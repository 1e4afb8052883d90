#pragma once

#include <string_view>

namespace jurix {

// The kinds of file the judge import reads.
enum class JudgeFileKind {
    Csv,          // the program's own list, and whatever is none of the others
    Dsv,          // DSV-Standard: a first element "FORMAT:"; *.dsv6, *.dsv7, *.dsv8
    Lenex,        // Lenex XML: a root element LENEX; *.lef
    LenexArchive, // Lenex zipped: a ZIP archive; *.lxf
};

// The kind a file's name promises, by its extension in any letter case. Every other name gives
// Csv.
JudgeFileKind judgeFileKindOfName(std::string_view path);

// The kind the import reads a file as: by its first bytes, whatever its name. A ZIP archive is
// a zipped Lenex file, XML whose root element is LENEX (after a byte-order mark, the XML
// declaration and comments) a Lenex file, a first element "FORMAT:" (after comments and blank
// lines) a DSV file. Bytes that are none of these are read as the kind the name promises,
// whose reader then says what is wrong with them, or else as a CSV list.
JudgeFileKind judgeFileKindOf(std::string_view name, std::string_view bytes);

} // namespace jurix
