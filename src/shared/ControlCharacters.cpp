/*
 * Writes one control character as an escape: newline, return and tab by letter, any other as \x
 * and two hex digits, such as ESC (0x1B) as \x1B.
 */
#include "shared/ControlCharacters.h"

namespace jurix {

bool appendControlEscape(char16_t c, std::u16string& out) {
    if (c == u'\n') {
        out += u"\\n";
    } else if (c == u'\r') {
        out += u"\\r";
    } else if (c == u'\t') {
        out += u"\\t";
    } else if (isControlCharacter(c)) {
        out += u"\\x";
        // A control character is at most 0x9F, so two digits hold it.
        out += hexDigit(c >> 4u);
        out += hexDigit(c);
    } else {
        return false;
    }
    return true;
}

} // namespace jurix
