#pragma once

#include <cstddef>
#include <string>

namespace jurix {

// Judge files are read whole; beyond this they are refused, before anything is read.
constexpr std::size_t JudgeFileLimit = 100u * 1024u * 1024u;

// All bytes of a file. A failure raises FileError; a file larger than the limit raises
// JudgeFileRefused.
std::string readFileBytes(const std::string& path, std::size_t limit = JudgeFileLimit);

// At most the first maxBytes bytes of a file; a failure raises FileError.
std::string readFileHead(const std::string& path, std::size_t maxBytes);

} // namespace jurix
