#pragma once

#include "platform/LocalTextFiles.h"

#include <string>
#include <string_view>

namespace jurix::cli {

// The name that stands for standard input or output, as command-line tools take it.
inline constexpr std::string_view StandardStreamName = "-";

// Local files, where the name "-" reads standard input and writes standard output instead of a
// file called so.
class CliFiles final : public TextFiles {
public:
    std::unique_ptr<ByteStream> openForReading(const std::string& path) override;
    std::unique_ptr<LineWriter> openForReplacing(const std::string& path) override;

private:
    LocalTextFiles m_local;
};

// The file as messages name it: "Standardeingabe" or "Standardausgabe" for "-".
std::string shownName(const std::string& path, bool output = false);

// Writes `bytes` to the file `path` the way the export writes: into a new file beside it that
// replaces the old one only when it is complete. "-" writes to standard output.
void writeOutput(const std::string& path, std::string_view bytes);

// Reads the whole file, but never more than maxBytes + 1 bytes: a caller that gets more than
// maxBytes knows the file is too long without holding all of it.
std::string readFileAtMost(const std::string& path, std::size_t maxBytes);

// Raises FileError when standard output could not take everything written to it.
void checkStandardOutput();

} // namespace jurix::cli
