/*
 * Stands in for a pipe in reading tests. openForReading hands out one Stream over the stored
 * bytes, a second opening throws, and openForReplacing always throws. The stream reports no size
 * and gives at most seven bytes per read, so readers must cope with short reads. With failAfter
 * set, reads stop at that byte and the next read throws FileError with EIO.
 */
#pragma once

#include "platform/TextFile.h"
#include "shared/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace jurix::test {

// A file that comes as a pipe does: in small pieces, without a size, and only once. It can
// also give up after some bytes, as a disk that fails half-way does.
class PipeFiles final : public TextFiles {
public:
    explicit PipeFiles(std::string bytes, std::optional<std::size_t> failAfter = std::nullopt)
        : m_bytes(std::move(bytes)), m_failAfter(failAfter) {}

    std::unique_ptr<ByteStream> openForReading(const std::string& path) override {
        if (++m_openings > 1) {
            throw std::logic_error("a pipe cannot be opened twice: " + path);
        }
        return std::make_unique<Stream>(m_bytes, m_failAfter, path);
    }
    std::unique_ptr<LineWriter> openForReplacing(const std::string&) override {
        throw std::logic_error("a pipe is only read");
    }

private:
    class Stream final : public ByteStream {
    public:
        Stream(const std::string& bytes, std::optional<std::size_t> failAfter, std::string path)
            : m_bytes(bytes), m_failAfter(failAfter), m_path(std::move(path)) {}
        std::optional<std::uint64_t> declaredSize() const override { return std::nullopt; }
        std::size_t read(char* buffer, std::size_t size) override {
            // With 20 bytes and failAfter 10, reads give 7 bytes, then 3, and then this throws.
            if (m_failAfter && m_next >= *m_failAfter) {
                throw FileError(EIO, m_path);
            }
            constexpr std::size_t Piece = 7;
            // Each read is capped by the caller's size, the seven-byte piece and the end of the
            // data; once all bytes are given, a read returns 0.
            std::size_t end = std::min({m_next + size, m_next + Piece, m_bytes.size()});
            if (m_failAfter) {
                end = std::min(end, *m_failAfter);
            }
            std::memcpy(buffer, m_bytes.data() + m_next, end - m_next);
            const std::size_t got = end - m_next;
            m_next = end;
            return got;
        }

    private:
        const std::string& m_bytes;
        std::optional<std::size_t> m_failAfter;
        std::string m_path;
        std::size_t m_next = 0;
    };

    std::string m_bytes;
    std::optional<std::size_t> m_failAfter;
    int m_openings = 0;
};

} // namespace jurix::test
