#include "table/import/FileBytes.h"

#include "shared/FileError.h"
#include "table/JudgeFileRefused.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jurix {
namespace {

constexpr char TooLarge[] = "Die Datei ist größer als 100 MB und wird nicht eingelesen.";
constexpr std::size_t ChunkSize = 64 * 1024;

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : m_path(path) {
        do {
            m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            throw FileError(errno, path);
        }
    }
    ~OpenFile() { ::close(m_fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // The size the file system declares, or nothing for what has none (a pipe).
    bool declaredSize(std::size_t& size) const {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0) {
            throw FileError(errno, m_path);
        }
        if (S_ISDIR(info.st_mode)) {
            throw FileError(EISDIR, m_path);
        }
        size = static_cast<std::size_t>(info.st_size);
        return S_ISREG(info.st_mode);
    }

    // Appends up to maxBytes bytes; stops early only at the file's end.
    void readInto(std::string& bytes, std::size_t maxBytes) {
        while (bytes.size() < maxBytes) {
            const std::size_t before = bytes.size();
            const std::size_t want = std::min(ChunkSize, maxBytes - before);
            bytes.resize(before + want);
            ssize_t got = 0;
            do {
                got = ::read(m_fd, bytes.data() + before, want);
            } while (got < 0 && errno == EINTR);
            if (got < 0) {
                throw FileError(errno, m_path);
            }
            bytes.resize(before + static_cast<std::size_t>(got));
            if (got == 0) {
                return;
            }
        }
    }

private:
    std::string m_path;
    int m_fd = -1;
};

} // namespace

std::string readFileBytes(const std::string& path, std::size_t limit) {
    OpenFile file(path);
    std::size_t size = 0;
    std::string bytes;
    if (file.declaredSize(size)) {
        if (size > limit) {
            throw JudgeFileRefused(TooLarge);
        }
        // Room for the last read, which must find the end.
        bytes.reserve(size + ChunkSize);
    }
    // One byte more than allowed tells a file that grew, or had no size, from one that fits.
    file.readInto(bytes, limit + 1);
    if (bytes.size() > limit) {
        throw JudgeFileRefused(TooLarge);
    }
    return bytes;
}

std::string readFileHead(const std::string& path, std::size_t maxBytes) {
    OpenFile file(path);
    std::size_t size = 0;
    file.declaredSize(size);
    std::string bytes;
    file.readInto(bytes, maxBytes);
    return bytes;
}

} // namespace jurix
