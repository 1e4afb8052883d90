/*
 * Gives the command-line tool local files in which the name "-" means standard input or standard
 * output, plus the names that messages show for them. The standard output writer and
 * checkStandardOutput work as a pair: each write clears errno before it starts, and on failure the
 * check turns that errno into a FileError. readFileAtMost reads a file only up to a fixed bound,
 * so a caller can spot an oversized file without holding all of it. Other paths go straight to
 * LocalTextFiles.
 */
#include "CliFiles.h"

#include "shared/FileError.h"
#include "shared/FilePath.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

namespace jurix::cli {

namespace {

constexpr std::string_view StandardOutputShownName = "Standardausgabe";
constexpr std::string_view StandardInputShownName = "Standardeingabe";

class StandardOutputWriter final : public LineWriter {
public:
    void write(std::string_view bytes) override {
        // Cleared first, so that a failure reported by checkStandardOutput carries this write's
        // reason and not a stale one.
        errno = 0;
        if (!std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            checkStandardOutput();
        }
    }
    // Lines end in CR LF, the same line end as the CSV files the benchmarks write.
    void writeLineEnd() override { write("\r\n"); }
    // Standard output has no new file to move into place, so committing means only flushing and
    // checking.
    void commit() override { checkStandardOutput(); }
};

class StandardInputStream final : public ByteStream {
public:
    // Standard input announces no size, so readers must go on until a read returns zero.
    std::optional<std::uint64_t> declaredSize() const override { return std::nullopt; }
    std::size_t read(char* buffer, std::size_t size) override {
        errno = 0;
        const std::size_t got = std::fread(buffer, 1, size, stdin);
        // A zero count with no error flag set is the end of input and is returned as 0; only a
        // real stream error throws.
        if (got == 0 && std::ferror(stdin) != 0) {
            throw FileError::fromErrno(StandardInputShownName);
        }
        return got;
    }
};

} // namespace

std::string shownName(const std::string& path, bool output) {
    if (path != StandardStreamName) {
        return path;
    }
    return std::string(output ? StandardOutputShownName : StandardInputShownName);
}

std::unique_ptr<ByteStream> CliFiles::openForReading(const std::string& path) {
    if (path == StandardStreamName) {
        return std::make_unique<StandardInputStream>();
    }
    return m_local.openForReading(path);
}

std::unique_ptr<LineWriter> CliFiles::openForReplacing(const std::string& path) {
    if (path == StandardStreamName) {
        return std::make_unique<StandardOutputWriter>();
    }
    return m_local.openForReplacing(path);
}

void writeOutput(const std::string& path, std::string_view bytes) {
    CliFiles files;
    const auto writer = files.openForReplacing(path);
    writer->write(bytes);
    writer->commit();
}

std::string readFileAtMost(const std::string& path, std::size_t maxBytes) {
    errno = 0;
    const FileForReading file(openFile(path, "rb"));
    if (!file) {
        throw FileError::fromErrno(path);
    }
    // The loop stops once the buffer is full or a read returns nothing. With maxBytes 10 and a
    // 25-byte file, the result holds 11 bytes, one more than allowed.
    std::string content(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        errno = 0;
        const std::size_t got =
            std::fread(content.data() + filled, 1, content.size() - filled, file.get());
        if (got == 0) {
            if (std::ferror(file.get()) != 0) {
                throw FileError::fromErrno(path);
            }
            break;
        }
        filled += got;
    }
    content.resize(filled);
    return content;
}

void checkStandardOutput() {
    // errno still holds the reason of the write that failed, whenever that was.
    if (!std::cout.flush()) {
        // The error flags are reset before throwing, so the stream can still be used after the
        // FileError is handled.
        std::cout.clear();
        throw FileError::fromErrno(StandardOutputShownName);
    }
}

} // namespace jurix::cli
