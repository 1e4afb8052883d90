#pragma once

#include <string>
#include <string_view>

namespace jurix {

// Letter case as names are written in clubs' lists: ASCII, the Latin-1 letters and Latin
// Extended-A, which puts each capital right before its small letter, on even codes in some
// stretches and on odd ones in others.
inline char16_t lowerCase(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<char16_t>(c + 0x20);
    }
    const bool capitalOnEven =
        (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    const bool capitalOnOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((capitalOnEven && c % 2 == 0) || (capitalOnOdd && c % 2 == 1)) {
        return static_cast<char16_t>(c + 1);
    }
    if (c == 0x178) {
        return 0xFF;
    }
    return c;
}

inline std::u16string lowerCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        c = lowerCase(c);
    }
    return out;
}

// A code as the files and the user may write it, in capitals: "wkr" is WKR. Only ASCII
// letters change; codes have no others.
inline std::u16string asciiUpperCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    return out;
}

} // namespace jurix
