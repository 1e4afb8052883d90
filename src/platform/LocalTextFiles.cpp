/*
 * Gives the local file system's TextFiles: reading through a binary stdio stream, and replacing
 * through a buffered writer on a TemporaryFile. LocalByteStream opens the file and refuses a
 * folder with EISDIR. It records a size only for a regular file whose size could be read.
 * ReplacingLineWriter resolves a symbolic link to its target and checks that the target is
 * writable before any temporary file exists. It then gathers writes in a 64 KiB buffer until
 * commit() flushes it and moves the file over the target. A writer dropped without commit()
 * destroys its TemporaryFile, which removes the unfinished file.
 */
#include "platform/LocalTextFiles.h"

#include "TemporaryFile.h"

#include "shared/FileError.h"
#include "shared/FilePath.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace jurix {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

class LocalByteStream final : public ByteStream {
public:
    explicit LocalByteStream(std::string path) : m_path(std::move(path)) {
        // errno is reset so that the error read after a failed open comes from this open.
        errno = 0;
        m_file = openFile(m_path, "rb");
        if (m_file == nullptr) {
            throw FileError::fromErrno(m_path);
        }
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::status(pathFromUtf8(m_path), error);
        // fopen can succeed on a folder, so the folder is refused here. If status itself fails,
        // the stream is kept and has no declared size.
        if (!error && std::filesystem::is_directory(status)) {
            std::fclose(m_file);
            m_file = nullptr;
            throw FileError(EISDIR, m_path);
        }
        // Pipes, devices and a failed size query leave m_size empty, so declaredSize() reports
        // none.
        if (!error && std::filesystem::is_regular_file(status)) {
            const std::uintmax_t size = std::filesystem::file_size(pathFromUtf8(m_path), error);
            if (!error) {
                m_size = size;
            }
        }
    }
    ~LocalByteStream() override { std::fclose(m_file); }
    LocalByteStream(const LocalByteStream&) = delete;
    LocalByteStream& operator=(const LocalByteStream&) = delete;

    std::optional<std::uint64_t> declaredSize() const override { return m_size; }

    std::size_t read(char* buffer, std::size_t size) override {
        errno = 0;
        const std::size_t got = std::fread(buffer, 1, size, m_file);
        // A short count before an error is returned as it is. The stream's error flag stays set,
        // so the next call gets 0 and throws.
        if (got == 0 && std::ferror(m_file) != 0) {
            throw FileError::fromErrno(m_path);
        }
        return got;
    }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    std::optional<std::uint64_t> m_size;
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
        // Constructed only after ensureWritable, so a refused target never gets a temporary file
        // beside it.
        m_file.emplace(m_target, m_shownName);
        m_buffer.reserve(BufferSize);
    }

    void write(std::string_view bytes) override {
        // For example, with 60000 bytes buffered, a write of 10000 gives 70000 > 65536, so the
        // buffer goes out first and the 10000 start a new buffer.
        if (m_buffer.size() + bytes.size() > BufferSize) {
            flush();
        }
        // The buffer is always empty here when this branch is taken, so a direct write keeps the
        // byte order.
        if (bytes.size() >= BufferSize) {
            m_file->write(bytes);
        } else {
            m_buffer.append(bytes);
        }
    }

    void writeLineEnd() override { write("\r\n"); }

    void commit() override {
        // The last buffered bytes must be in the file before it is synced and moved over the
        // target.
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

std::unique_ptr<ByteStream> LocalTextFiles::openForReading(const std::string& path) {
    return std::make_unique<LocalByteStream>(path);
}

std::unique_ptr<LineWriter> LocalTextFiles::openForReplacing(const std::string& path) {
    return std::make_unique<ReplacingLineWriter>(path);
}

} // namespace jurix
