#include "shared/Characters.h"

namespace jurix {
namespace {

// The length in code units of the character that starts at `at`.
std::size_t unitsAt(std::u16string_view text, std::size_t at) {
    return isHighSurrogate(text[at]) && at + 1 < text.size() && isLowSurrogate(text[at + 1]) ? 2
                                                                                             : 1;
}

} // namespace

std::size_t characterCount(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += unitsAt(text, at)) {
        ++count;
    }
    return count;
}

std::u16string_view firstCharacters(std::u16string_view text, std::size_t maxCharacters) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < maxCharacters; ++count) {
        at += unitsAt(text, at);
    }
    return text.substr(0, at);
}

bool fitsCharacters(std::u16string_view text, std::size_t maxCharacters) {
    // Fewer units than the limit are fewer characters; only a longer text needs counting.
    return text.size() <= maxCharacters ||
           firstCharacters(text, maxCharacters).size() == text.size();
}

} // namespace jurix
