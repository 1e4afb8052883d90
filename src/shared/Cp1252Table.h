#pragma once

#include <array>
#include <cstdint>
#include <span>

// The tables behind the single-byte text: Windows-1252 stands for the system code page.
namespace jurix::cp1252 {

struct Mapping {
    char16_t unicode;
    std::uint8_t byte;
};

// Byte to character; the five bytes the code page leaves undefined stand for U+0081 ... U+009D.
extern const std::array<char16_t, 256> ByteToUnicode;

// Every character from U+0080 up that has a byte, its own or a best-fit one, sorted by
// character. Characters below U+0080 are their own bytes; all others become "?".
std::span<const Mapping> unicodeToByte();

} // namespace jurix::cp1252
