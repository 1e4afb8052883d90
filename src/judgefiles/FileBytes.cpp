#include "FileBytes.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace jurix {
namespace {

constexpr char TooLarge[] = "Die Datei ist größer als 100 MB und wird nicht eingelesen.";
constexpr std::size_t ChunkSize = 64 * 1024;

int lastError() {
    return errno != 0 ? errno : EIO;
}

// Through the standard library and a UTF-8 name, so that it reads the same on every system.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : m_path(path) {
        errno = 0;
        m_file = openFile(path, "rb");
        if (m_file == nullptr) {
            throw FileError(lastError(), path);
        }
    }
    ~OpenFile() { std::fclose(m_file); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // The size the file system declares, or nothing for what has none (a pipe).
    bool declaredSize(std::size_t& size) const {
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::status(pathFromUtf8(m_path), error);
        if (error) {
            throw FileError(error.value(), m_path);
        }
        if (std::filesystem::is_directory(status)) {
            throw FileError(EISDIR, m_path);
        }
        if (!std::filesystem::is_regular_file(status)) {
            return false;
        }
        size = static_cast<std::size_t>(std::filesystem::file_size(pathFromUtf8(m_path), error));
        if (error) {
            throw FileError(error.value(), m_path);
        }
        return true;
    }

    // Appends up to maxBytes bytes; stops early only at the file's end.
    void readInto(std::string& bytes, std::size_t maxBytes) {
        while (bytes.size() < maxBytes) {
            const std::size_t before = bytes.size();
            const std::size_t want = std::min(ChunkSize, maxBytes - before);
            bytes.resize(before + want);
            errno = 0;
            const std::size_t got = std::fread(bytes.data() + before, 1, want, m_file);
            bytes.resize(before + got);
            if (got == 0) {
                if (std::ferror(m_file) != 0) {
                    throw FileError(lastError(), m_path);
                }
                return;
            }
        }
    }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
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
