#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Single-byte text in Windows-1252. Judges' names and table cells never pass through it: a
// name must keep every letter it has. It stays where bytes in that code page are what a file or
// a device hands over: the offset file's printer names (a format other installations read),
// judge lists saved in Windows-1252, a scanner that types UTF-8 bytes as Windows-1252
// characters, and the message dialog's text.
namespace jurix {

// Converts wide text to Windows-1252 bytes, keeping at most maxLength of them. A character the
// code page lacks becomes its best-fit replacement (č -> c, Ł -> L) or "?", one byte per
// character, also for a character outside the basic plane. replaced, when given, is set to
// whether any of the kept characters had to be replaced.
std::string toAnsi(std::u16string_view text, std::size_t maxLength = std::string::npos,
                   bool* replaced = nullptr);

// The byte of one character (a code point), the best-fit replacement or '?'.
char toAnsiChar(char32_t codePoint, bool& replaced);

// Windows-1252 bytes to wide text; nothing is lost.
std::u16string fromAnsi(std::string_view bytes);

// A length-prefixed single-byte string of at most capacity characters: whatever goes in is
// converted to the code page and cut silently after capacity characters; reading it back as
// wide text loses nothing.
class ShortString {
public:
    static constexpr std::size_t DefaultCapacity = 255;    // help page names
    static constexpr std::size_t PrinterNameCapacity = 50; // printer names of the offset file

    explicit ShortString(std::size_t capacity = DefaultCapacity) : m_capacity(capacity) {}
    ShortString(std::u16string_view text, std::size_t capacity = DefaultCapacity);

    // Wide text, converted and cut.
    void assign(std::u16string_view text);
    // Bytes that are already in the code page, cut.
    void assignAnsi(std::string_view bytes);

    const std::string& bytes() const { return m_bytes; }
    std::size_t length() const { return m_bytes.size(); }
    std::size_t capacity() const { return m_capacity; }
    bool empty() const { return m_bytes.empty(); }
    std::u16string toWide() const { return fromAnsi(m_bytes); }
    // Whether the last assign() had to replace characters the code page lacks.
    bool replaced() const { return m_replaced; }

private:
    std::size_t m_capacity;
    std::string m_bytes;
    bool m_replaced = false;
};

} // namespace jurix
