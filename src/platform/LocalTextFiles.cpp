#include "platform/LocalTextFiles.h"

#include "shared/FileError.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jurix {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

// Closes a descriptor that nobody closed on purpose, after a failure.
void closeQuietly(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

class LocalLineReader final : public LineReader {
public:
    explicit LocalLineReader(std::string path) : m_path(std::move(path)) {
        do {
            m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            throw FileError(errno, m_path);
        }
    }
    ~LocalLineReader() override { closeQuietly(m_fd); }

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
        const int fd = m_fd;
        m_fd = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
            throw FileError(errno, m_path);
        }
    }

private:
    bool refill() {
        if (m_fd < 0) {
            throw FileError(EBADF, m_path);
        }
        ssize_t got = 0;
        do {
            got = ::read(m_fd, m_buffer.data(), m_buffer.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            throw FileError(errno, m_path);
        }
        m_pos = 0;
        m_size = static_cast<std::size_t>(got);
        return got > 0;
    }

    std::string m_path;
    int m_fd = -1;
    std::array<char, BufferSize> m_buffer{};
    std::size_t m_pos = 0;
    std::size_t m_size = 0;
};

// The target's own path, through symbolic links, so that replacing it keeps the link.
std::string resolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target(resolved);
            std::free(resolved);
            return target;
        }
    }
    return path;
}

class ReplacingLineWriter final : public LineWriter {
public:
    explicit ReplacingLineWriter(const std::string& path) : m_target(resolveTarget(path)) {
        std::random_device seed;
        std::mt19937 generator(seed());
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_temporary = m_target + ".tmp" + std::to_string(generator() % 1000000);
            m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST && errno != EINTR) {
                throw FileError(errno, path);
            }
        }
        if (m_fd < 0) {
            throw FileError(EEXIST, path);
        }
        m_buffer.reserve(BufferSize);
    }

    ~ReplacingLineWriter() override {
        if (!m_committed) {
            closeQuietly(m_fd);
            ::unlink(m_temporary.c_str());
        }
    }

    void write(std::string_view bytes) override {
        if (m_buffer.size() + bytes.size() > BufferSize) {
            flush();
        }
        if (bytes.size() >= BufferSize) {
            writeAll(bytes);
        } else {
            m_buffer.append(bytes);
        }
    }

    void writeLineEnd() override { write("\r\n"); }

    void commit() override {
        flush();
        keepPermissions();
        if (::fsync(m_fd) != 0) {
            fail(errno);
        }
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            fail(errno);
        }
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            fail(errno);
        }
        m_committed = true;
        syncFolder();
    }

private:
    [[noreturn]] void fail(int errorNumber) { throw FileError(errorNumber, m_target); }

    void flush() {
        writeAll(m_buffer);
        m_buffer.clear();
    }

    void writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fail(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // A file that is replaced keeps its permissions; a new one gets those the umask allows.
    void keepPermissions() {
        struct stat info {};
        if (::stat(m_target.c_str(), &info) == 0 && ::fchmod(m_fd, info.st_mode & 07777) != 0) {
            fail(errno);
        }
    }

    // The rename itself reaches the disk with the folder; a failure here changes nothing the
    // user could act on, the file is in place.
    void syncFolder() {
        const std::size_t slash = m_target.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : m_target.substr(0, slash + 1);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    std::string m_buffer;
    bool m_committed = false;
};

} // namespace

std::unique_ptr<LineReader> LocalTextFiles::openForReading(const std::string& path) {
    return std::make_unique<LocalLineReader>(path);
}

std::unique_ptr<LineWriter> LocalTextFiles::openForReplacing(const std::string& path) {
    return std::make_unique<ReplacingLineWriter>(path);
}

} // namespace jurix
