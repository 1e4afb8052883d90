#pragma once

#include <string_view>

// Trimming: leading and trailing characters whose code is 32 or less (blanks and control
// characters) go.
namespace jurix {

inline std::u16string_view trim(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] <= u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] <= u' ') {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Trimmed, and without the byte-order marks (U+FEFF) at its start that files joined into one
// leave behind (each file's mark at the start of its first line), before or after blanks and
// control characters: the text of a list's line or cell as it is meant.
inline std::u16string_view trimWithMarks(std::u16string_view text) {
    text = trim(text);
    while (!text.empty() && text.front() == u'\uFEFF') {
        text = trim(text.substr(1));
    }
    return text;
}

inline std::string_view trim(std::string_view bytes) {
    const auto small = [](char c) {
        return static_cast<unsigned char>(c) <= ' ';
    };
    std::size_t begin = 0;
    std::size_t end = bytes.size();
    while (begin < end && small(bytes[begin])) {
        ++begin;
    }
    while (end > begin && small(bytes[end - 1])) {
        --end;
    }
    return bytes.substr(begin, end - begin);
}

} // namespace jurix
