#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Single-byte text in the system code page, which for this program is Windows-1252 on every
// platform: cells, CSV lines and printer names pass through it.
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
    static constexpr std::size_t CellCapacity = 255;       // CSV lines, cells, clubs
    static constexpr std::size_t PrinterNameCapacity = 50; // printer names of the offset file
    static constexpr std::size_t QualificationCapacity = 40;

    explicit ShortString(std::size_t capacity = CellCapacity) : m_capacity(capacity) {}
    ShortString(std::u16string_view text, std::size_t capacity = CellCapacity);

    // Wide text, converted and cut.
    void assign(std::u16string_view text);
    // Bytes that are already in the code page, cut.
    void assignAnsi(std::string_view bytes);
    // Appends code-page bytes; what does not fit is lost.
    void appendAnsi(std::string_view bytes);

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

// Whether the text comes back unchanged from a single-byte string of that capacity: no longer
// than it, every character one the code page has. Cheaper than the round trip.
bool survivesShortString(std::u16string_view text,
                         std::size_t capacity = ShortString::CellCapacity);

// Wide text as it comes back from a 255-character single-byte string: cut to 255 characters,
// characters the code page lacks replaced.
std::u16string throughShortString(std::u16string_view text,
                                  std::size_t capacity = ShortString::CellCapacity);

} // namespace jurix
