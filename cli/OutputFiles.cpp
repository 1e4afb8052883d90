/*
 * OutputFiles sends the name "-" to a writer on std::cout and every other path to LocalTextFiles.
 * readFileAtMost reads a bounded prefix of a file, and checkStandardOutput flushes std::cout and
 * turns a failure into a FileError named "Standardausgabe". Errors on standard output surface at
 * the failing write or at commit.
 */
#include "OutputFiles.h"

#include "shared/FileError.h"
#include "shared/FilePath.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>

namespace jurix::cli {

namespace {

constexpr std::string_view StandardOutputShownName = "Standardausgabe";

// Falls back to EIO so a FileError never carries errno 0.
int lastError() {
    return errno != 0 ? errno : EIO;
}

class StandardOutputWriter final : public LineWriter {
public:
    void write(std::string_view bytes) override {
        // errno is cleared first so a reason found afterwards belongs to this write.
        errno = 0;
        if (!std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            checkStandardOutput();
        }
    }
    // Lines written to standard output always end in CR LF.
    void writeLineEnd() override { write("\r\n"); }
    void commit() override { checkStandardOutput(); }
};

// Closes the file whichever way the reading ends.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::unique_ptr<LineReader> OutputFiles::openForReading(const std::string& path) {
    return m_local.openForReading(path);
}

std::unique_ptr<LineWriter> OutputFiles::openForReplacing(const std::string& path) {
    if (path == StandardOutputName) {
        return std::make_unique<StandardOutputWriter>();
    }
    return m_local.openForReplacing(path);
}

void writeOutput(const std::string& path, std::string_view bytes) {
    OutputFiles files;
    const auto writer = files.openForReplacing(path);
    writer->write(bytes);
    writer->commit();
}

std::string readFileAtMost(const std::string& path, std::size_t maxBytes) {
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(openFile(path, "rb"));
    if (!file) {
        throw FileError(lastError(), path);
    }
    // One byte more than allowed is read, so overlength shows without reading the rest. Example:
    // maxBytes 10 and a 15-byte file return 11 bytes.
    std::string content(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        errno = 0;
        const std::size_t got =
            std::fread(content.data() + filled, 1, content.size() - filled, file.get());
        // fread returning 0 means end of file unless ferror says a read failed.
        if (got == 0) {
            if (std::ferror(file.get()) != 0) {
                throw FileError(lastError(), path);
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
        // The failure bits are reset so std::cout can take output again after the error is thrown.
        std::cout.clear();
        throw FileError(lastError(), std::string(StandardOutputShownName));
    }
}

} // namespace jurix::cli
