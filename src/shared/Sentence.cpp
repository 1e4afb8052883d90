/*
 * Fills the numbered places of message sentences. One template serves both the UTF-16 and the byte
 * versions: it scans the sentence once and copies in the values, and numberText writes a number's
 * decimal digits as UTF-16.
 */
#include "shared/Sentence.h"

namespace jurix {
namespace {

template <typename Char>
std::basic_string<Char> fill(std::basic_string_view<Char> sentence,
                             std::initializer_list<std::basic_string_view<Char>> values) {
    std::basic_string<Char> text;
    text.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const Char c = sentence[i];
        // Only %1 to %9 are places; "%0" or a "%" at the end is copied as it stands.
        if (c == Char('%') && i + 1 < sentence.size() && sentence[i + 1] >= Char('1') &&
            sentence[i + 1] <= Char('9')) {
            const auto index = static_cast<std::size_t>(sentence[i + 1] - Char('1'));
            // With two values, "%3" has index 2, which is not below 2, so it stays in the text as
            // written.
            if (index < values.size()) {
                text += values.begin()[index];
                // Skipping the digit and going on means a value's own text is never scanned, so a
                // "%2" inside a value stays.
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

std::u16string filledIn(std::u16string_view sentence,
                        std::initializer_list<std::u16string_view> values) {
    return fill(sentence, values);
}

std::string filledIn(std::string_view sentence, std::initializer_list<std::string_view> values) {
    return fill(sentence, values);
}

std::u16string numberText(long long value) {
    const std::string digits = std::to_string(value);
    // to_string writes only ASCII digits and '-', so widening each byte is exact.
    return std::u16string(digits.begin(), digits.end());
}

} // namespace jurix
