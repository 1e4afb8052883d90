/*
 * Reads a stream up to a size limit, and reads a file only when it exists.
 */
#include "platform/TextFile.h"

#include "shared/FileError.h"

#include <algorithm>
#include <cerrno>

namespace jurix {

std::string readAtMost(ByteStream& stream, std::size_t maxBytes) {
    constexpr std::size_t ChunkSize = 65536;
    std::string bytes;
    if (const std::optional<std::uint64_t> size = stream.declaredSize()) {
        // Room for the last read too, which must find the end.
        bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(*size, maxBytes)) +
                      ChunkSize);
    }
    std::size_t filled = 0;
    // Asks for at most one byte past the limit, so a result longer than maxBytes tells the caller
    // the stream was bigger: with maxBytes 10 and 20 bytes waiting, it stops at 11.
    while (filled <= maxBytes) {
        bytes.resize(filled + std::min(ChunkSize, maxBytes + 1 - filled));
        const std::size_t got = stream.read(bytes.data() + filled, bytes.size() - filled);
        filled += got;
        if (got == 0) {
            break;
        }
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readIfExists(TextFiles& files, const std::string& path,
                                        std::size_t maxBytes) {
    std::unique_ptr<ByteStream> stream;
    try {
        stream = files.openForReading(path);
    } catch (const FileError& error) {
        // A missing file gives nullopt, unlike an empty one; other failures propagate.
        if (error.errorNumber() == ENOENT) {
            return std::nullopt;
        }
        throw;
    }
    return readAtMost(*stream, maxBytes);
}

} // namespace jurix
