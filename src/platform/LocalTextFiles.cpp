#include "platform/LocalTextFiles.h"

#include "TemporaryFile.h"

#include "shared/FileError.h"
#include "shared/FilePath.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace jurix {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

int lastError() {
    return errno != 0 ? errno : EIO;
}

class LocalLineReader final : public LineReader {
public:
    explicit LocalLineReader(std::string path) : m_path(std::move(path)) {
        errno = 0;
        m_file = openFile(m_path, "rb");
        if (m_file == nullptr) {
            throw FileError(lastError(), m_path);
        }
    }
    ~LocalLineReader() override {
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }
    LocalLineReader(const LocalLineReader&) = delete;
    LocalLineReader& operator=(const LocalLineReader&) = delete;

    bool atEnd() override { return m_pos == m_size && !refill(); }

    bool readLine(std::string& line, std::size_t maxBytes) override {
        line.clear();
        bool whole = true;
        while (m_pos < m_size || refill()) {
            const char* begin = m_buffer.data() + m_pos;
            const std::size_t available = m_size - m_pos;
            const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', available));
            const std::size_t length =
                feed != nullptr ? static_cast<std::size_t>(feed - begin) : available;
            for (std::size_t i = 0; i < length; ++i) {
                if (begin[i] == '\r') {
                    continue;
                }
                if (line.size() < maxBytes) {
                    line += begin[i];
                } else {
                    whole = false;
                }
            }
            m_pos += length;
            if (feed != nullptr) {
                ++m_pos;
                break;
            }
        }
        return whole;
    }

    void close() override {
        std::FILE* file = m_file;
        m_file = nullptr;
        errno = 0;
        if (file != nullptr && std::fclose(file) != 0) {
            throw FileError(lastError(), m_path);
        }
    }

private:
    bool refill() {
        if (m_file == nullptr) {
            throw FileError(EBADF, m_path);
        }
        errno = 0;
        const std::size_t got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
        if (got == 0 && std::ferror(m_file) != 0) {
            throw FileError(lastError(), m_path);
        }
        m_pos = 0;
        m_size = got;
        return got > 0;
    }

    std::string m_path;
    std::FILE* m_file = nullptr;
    std::array<char, BufferSize> m_buffer{};
    std::size_t m_pos = 0;
    std::size_t m_size = 0;
};

// The target's own path, through symbolic links, so that replacing it keeps the link.
std::filesystem::path resolveTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error) {
            return resolved;
        }
    }
    return path;
}

class ReplacingLineWriter final : public LineWriter {
public:
    explicit ReplacingLineWriter(const std::string& path)
        : m_target(resolveTarget(pathFromUtf8(path))), m_shownName(path) {
        // Refused before anything is written, as writing the file in place would be.
        ensureWritable(m_target, m_shownName);
        m_file.emplace(m_target, m_shownName);
        m_buffer.reserve(BufferSize);
    }

    void write(std::string_view bytes) override {
        if (m_buffer.size() + bytes.size() > BufferSize) {
            flush();
        }
        if (bytes.size() >= BufferSize) {
            m_file->write(bytes);
        } else {
            m_buffer.append(bytes);
        }
    }

    void writeLineEnd() override { write("\r\n"); }

    void commit() override {
        flush();
        m_file->replaceTarget();
    }

private:
    void flush() {
        m_file->write(m_buffer);
        m_buffer.clear();
    }

    std::filesystem::path m_target;
    std::string m_shownName;
    std::optional<TemporaryFile> m_file;
    std::string m_buffer;
};

} // namespace

std::unique_ptr<LineReader> LocalTextFiles::openForReading(const std::string& path) {
    return std::make_unique<LocalLineReader>(path);
}

std::unique_ptr<LineWriter> LocalTextFiles::openForReplacing(const std::string& path) {
    return std::make_unique<ReplacingLineWriter>(path);
}

} // namespace jurix
