#pragma once

#include "platform/TextFile.h"

#include <cstddef>
#include <exception>
#include <string>

namespace jurix {

// Judge files are read whole; beyond this they are refused, whatever they are: a file, a pipe,
// a device that never ends.
constexpr std::size_t JudgeFileLimit = 100u * 1024u * 1024u;

// A judge file's bytes, read once from front to back.
struct InputBytes {
    std::string bytes;
    // Reading failed after `bytes`; what came before is kept for whoever can use it.
    std::exception_ptr failure;
};

// All bytes of a judge file. A file that cannot be opened raises FileError; one larger than the
// limit raises JudgeFileRefused, a regular file before anything is read.
InputBytes readInput(TextFiles& files, const std::string& path, std::size_t limit = JudgeFileLimit);

} // namespace jurix
