/*
 * Converts between UTF-16 text and Windows-1252 bytes using the tables of Cp1252Table.h. toAnsi
 * walks the text one code point at a time and hands each one to toAnsiChar, which looks it up in
 * the table sorted by character; fromAnsi maps each byte back through ByteToUnicode. ShortString
 * keeps its capacity and sends wide text through toAnsi, so its bytes never exceed that capacity.
 */
#include "shared/AnsiText.h"

#include "Cp1252Table.h"

#include "shared/Characters.h"

#include <algorithm>

namespace jurix {

char toAnsiChar(char32_t codePoint, bool& replaced) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    // Mapping::unicode is a char16_t, so only code points in the basic plane can be in the table;
    // anything above falls through to '?'.
    if (codePoint <= 0xFFFF) {
        const auto table = cp1252::unicodeToByte();
        // The binary search depends on the table being sorted by character.
        const auto it = std::lower_bound(
            table.begin(), table.end(), codePoint,
            [](const cp1252::Mapping& entry, char32_t c) { return entry.unicode < c; });
        if (it != table.end() && it->unicode == codePoint) {
            // A best-fit entry shows itself by the round trip: for č the entry gives the byte of
            // c, which maps back to c, not č, so the character counts as replaced.
            if (cp1252::ByteToUnicode[it->byte] != codePoint) {
                // replaced is only ever set here, never cleared, so it gathers over every
                // character of a call.
                replaced = true;
            }
            return static_cast<char>(it->byte);
        }
    }
    replaced = true;
    return '?';
}

std::string toAnsi(std::u16string_view text, std::size_t maxLength, bool* replaced) {
    std::string out;
    out.reserve(std::min(text.size(), maxLength));
    bool anyReplaced = false;
    // Each kept character adds exactly one byte, and the loop stops once maxLength bytes are
    // written, so characters after the cut never touch replaced.
    for (std::size_t i = 0; i < text.size() && out.size() < maxLength; ++i) {
        char32_t codePoint = text[i];
        // A pair of surrogates is one character and so one "?".
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which toAnsiChar turns
            // into a single '?'.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += toAnsiChar(codePoint, anyReplaced);
    }
    if (replaced != nullptr) {
        *replaced = anyReplaced;
    }
    return out;
}

std::u16string fromAnsi(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        // The cast to unsigned char makes bytes 0x80 and above index 128 to 255 rather than going
        // negative.
        out += cp1252::ByteToUnicode[static_cast<unsigned char>(byte)];
    }
    return out;
}

ShortString::ShortString(std::u16string_view text, std::size_t capacity) : m_capacity(capacity) {
    assign(text);
}

void ShortString::assign(std::u16string_view text) {
    m_bytes = toAnsi(text, m_capacity, &m_replaced);
}

void ShortString::assignAnsi(std::string_view bytes) {
    // Bytes already in the code page are only cut, not converted, so nothing is reported as
    // replaced.
    m_bytes.assign(bytes.substr(0, m_capacity));
    m_replaced = false;
}

} // namespace jurix
