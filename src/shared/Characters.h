#pragma once

#include <cstddef>
#include <string_view>

// Limits on text, counted in characters. A character is a Unicode code point: a pair of
// surrogates is one character and a cut never falls between its two halves, so a name keeps
// every letter it has up to the limit, whichever plane the letter is from. A surrogate without
// its partner counts as one character of its own.
namespace jurix {

// A line of a judge list, a cell as the table passes it on, the club a page break compares.
inline constexpr std::size_t LineCharacters = 255;
inline constexpr std::size_t CellCharacters = 255;
// The qualification list of a label's code.
inline constexpr std::size_t QualificationCharacters = 40;

// The two halves of a pair of surrogates, which together stand for one character.
inline bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

std::size_t characterCount(std::u16string_view text);

// The text's first maxCharacters characters, all of it when it has no more.
std::u16string_view firstCharacters(std::u16string_view text, std::size_t maxCharacters);

// Whether the text has no more than maxCharacters characters; stops counting at the limit.
bool fitsCharacters(std::u16string_view text, std::size_t maxCharacters);

} // namespace jurix
