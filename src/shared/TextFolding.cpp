/*
 * Folds names for comparison and orders them. foldedLetters maps each UTF-16 unit through
 * letterBase and lowerCase; germanLess compares the folded forms and falls back to the raw codes.
 */
#include "shared/TextFolding.h"

#include "LetterBases.h"

#include "shared/LetterCase.h"

namespace jurix {

std::u16string foldedLetters(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (const char16_t c : text) {
        // Both ß and capital ẞ become two letters, so the folded text can be longer than the
        // input.
        if (c == u'\u00DF' || c == u'\u1E9E') {
            folded += u"ss";
        } else if (const char base = letterBase(c); base != '\0') {
            folded += static_cast<char16_t>(base);
        } else {
            folded += lowerCase(c);
        }
    }
    return folded;
}

bool germanLess(std::u16string_view a, std::u16string_view b) {
    const std::u16string foldedA = foldedLetters(a);
    const std::u16string foldedB = foldedLetters(b);
    if (foldedA != foldedB) {
        return foldedA < foldedB;
    }
    // This settles ties: "Uber" and "Über" fold alike, and "Uber" comes first because U (0x55) is
    // below Ü (0xDC).
    return a < b;
}

} // namespace jurix
