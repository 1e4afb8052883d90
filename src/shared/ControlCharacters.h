#pragma once

#include <string>

// Control characters written out as escapes ("\n", "\x1B"), so that a cell of a file or a text
// put on a screen keeps them visible and a line stays one line.
namespace jurix {

// The C0 controls, DEL and the C1 controls: nothing a reader sees, and a terminal or a printer
// may act on them.
inline bool isControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The upper-case hex digit of the value's lowest four bits, as an escape writes it.
inline char16_t hexDigit(unsigned value) {
    return u"0123456789ABCDEF"[value & 0xFu];
}

// Appends the escape of a control character: "\n", "\r" and "\t" for the three a reader knows,
// "\x" with two hex digits for every other. Returns false, appending nothing, for any other
// character.
bool appendControlEscape(char16_t c, std::u16string& out);

} // namespace jurix
