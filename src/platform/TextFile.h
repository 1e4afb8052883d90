#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Text files as the table's import and export see them. Every operation is checked: a failure
// raises FileError (shared/FileError.h) with the user's text.
namespace jurix {

// Reads a file line by line as raw bytes. A line ends at a line feed; a carriage return
// before it belongs to the line end, and one anywhere else is dropped, so no line holds one.
// The last line needs no line end.
class LineReader {
public:
    virtual ~LineReader() = default;

    // True when nothing more is left to read.
    virtual bool atEnd() = 0;
    // Reads the next line without its end into line, keeping at most maxBytes bytes; the rest of
    // the line is skipped. Returns false when bytes had to be skipped. At the end of the file
    // it gives the empty line.
    virtual bool readLine(std::string& line, std::size_t maxBytes) = 0;
    virtual void close() = 0;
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

    virtual std::unique_ptr<LineReader> openForReading(const std::string& path) = 0;
    virtual std::unique_ptr<LineWriter> openForReplacing(const std::string& path) = 0;
};

} // namespace jurix
