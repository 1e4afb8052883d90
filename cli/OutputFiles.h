#pragma once

#include "platform/LocalTextFiles.h"

#include <string>
#include <string_view>

namespace jurix::cli {

// The name that stands for standard output, as command-line tools take it.
inline constexpr std::string_view StandardOutputName = "-";

// Local text files, where the name "-" writes to standard output instead of a file called so.
class OutputFiles final : public TextFiles {
public:
    std::unique_ptr<LineReader> openForReading(const std::string& path) override;
    std::unique_ptr<LineWriter> openForReplacing(const std::string& path) override;

private:
    LocalTextFiles m_local;
};

// Writes `bytes` to the file `path` the way the export writes: into a new file beside it that
// replaces the old one only when it is complete. "-" writes to standard output.
void writeOutput(const std::string& path, std::string_view bytes);

// Reads the whole file, but never more than maxBytes + 1 bytes: a caller that gets more than
// maxBytes knows the file is too long without holding all of it.
std::string readFileAtMost(const std::string& path, std::size_t maxBytes);

// Raises FileError when standard output could not take everything written to it.
void checkStandardOutput();

} // namespace jurix::cli
