#include "shared/TextFolding.h"

#include "shared/LetterCase.h"

namespace jurix {

char16_t baseLetter(char16_t c) {
    static constexpr std::u16string_view Accented =
        u"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ"
        u"āăąćĉċčďđēĕėęěĝğġģĥħĩīĭįıĵķĺļľŀłńņňōŏőŕŗřśŝşšţťŧũūŭůűųŵŷźżž";
    static constexpr std::u16string_view Base =
        u"aaaaaaceeeeiiiinoooooouuuuyy"
        u"aaaccccddeeeeegggghhiiiiijklllllnnnooorrrsssstttuuuuuuwyzzz";
    static_assert(Accented.size() == Base.size());
    const std::size_t at = Accented.find(c);
    return at == std::u16string_view::npos ? u'\0' : Base[at];
}

std::u16string foldedLetters(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (const char16_t c : text) {
        const char16_t lower = lowerCase(c);
        if (lower == u'\u00DF') {
            folded += u"ss";
        } else if (const char16_t base = baseLetter(lower); base != u'\0') {
            folded += base;
        } else {
            folded += lower;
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
    return a < b;
}

} // namespace jurix
