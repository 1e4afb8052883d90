#pragma once

#include <string>
#include <string_view>

namespace jurix {

// Whether the bytes begin as a ZIP archive does.
bool isZipArchive(std::string_view bytes);

// The Lenex file (.lef) inside a zipped Lenex file (.lxf): the first entry whose name ends in
// .lef. An entry that would unpack to more than 100 MB is refused by the size the archive
// declares for it, before anything is unpacked. No ZIP archive, no .lef inside, or a damaged or
// encrypted entry raise JudgeFileRefused.
std::string unpackLenexArchive(std::string_view archive);

} // namespace jurix
