#pragma once

#include <string>
#include <string_view>

namespace jurix {

// The kinds of file the judge import reads.
enum class JudgeFileKind {
    Csv,          // the program's own list; also any file of a name below not listed
    Dsv,          // DSV-Standard: *.dsv6, *.dsv7, *.dsv8
    Lenex,        // Lenex XML: *.lef
    LenexArchive, // Lenex zipped: *.lxf
};

// The kind a file's name promises, by its extension in any letter case. Every other name gives
// Csv; whether such a file is a DSV file all the same only its content says.
JudgeFileKind judgeFileKindOfName(std::string_view path);

// The kind the import reads a file as: by its name, and for a name that promises nothing by
// its first element, which is "FORMAT:" in a DSV file. A file that cannot be read here counts
// as CSV, whose import then reports the failure in its own way.
JudgeFileKind judgeFileKindOf(const std::string& path);

} // namespace jurix
