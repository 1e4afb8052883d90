#pragma once

#include "platform/TextFile.h"

namespace jurix {

// Text files of the local file system.
class LocalTextFiles final : public TextFiles {
public:
    std::unique_ptr<ByteStream> openForReading(const std::string& path) override;
    std::unique_ptr<LineWriter> openForReplacing(const std::string& path) override;
};

} // namespace jurix
