#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Files as the judge lists' import and export see them. Every operation is checked: a failure
// raises FileError (shared/FileError.h) with the user's text.
namespace jurix {

// A file's bytes, read once from front to back. It may be a pipe, a FIFO or standard input,
// which cannot be read twice, so whoever reads keeps what he needs.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    // The size a regular file declares; none for what has none (a pipe, a device).
    virtual std::optional<std::uint64_t> declaredSize() const = 0;
    // Reads up to `size` bytes into `buffer`; 0 only at the end.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// Every byte of a stream, but never more than maxBytes + 1: a caller that gets more than
// maxBytes knows the stream is too long without holding all of it. Makes room at once where
// the stream declares its size.
std::string readAtMost(ByteStream& stream, std::size_t maxBytes = std::string::npos - 1);

class TextFiles;

// A file's bytes as readAtMost reads them, or nothing when the file does not exist; any other
// failure raises FileError.
std::optional<std::string> readIfExists(TextFiles& files, const std::string& path,
                                        std::size_t maxBytes = std::string::npos - 1);

// Takes bytes in memory line by line, as the lists are read. A line ends at a line feed; a
// carriage return before it belongs to the line end, and one anywhere else is dropped, so no
// line holds one. The last line needs no line end.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_rest(bytes) {}

    // True when nothing more is left to read.
    bool atEnd() const { return m_rest.empty(); }
    // Reads the next line without its end into line, keeping at most maxBytes bytes; the rest of
    // the line is skipped. Returns false when bytes had to be skipped. At the end it gives the
    // empty line.
    bool readLine(std::string& line, std::size_t maxBytes);

private:
    std::string_view m_rest;
};

// Writes a file that replaces its target only once it is complete: until commit() has
// succeeded the target keeps its old content; without commit() nothing of the new one stays.
class LineWriter {
public:
    virtual ~LineWriter() = default;

    virtual void write(std::string_view bytes) = 0;
    // Carriage return and line feed.
    virtual void writeLineEnd() = 0;
    virtual void commit() = 0;
};

class TextFiles {
public:
    virtual ~TextFiles() = default;

    virtual std::unique_ptr<ByteStream> openForReading(const std::string& path) = 0;
    virtual std::unique_ptr<LineWriter> openForReplacing(const std::string& path) = 0;
};

} // namespace jurix
