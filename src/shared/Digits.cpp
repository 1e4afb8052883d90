/*
 * Parses a short run of decimal digits into an int and rejects empty, over-long or non-digit text.
 */
#include "shared/Digits.h"

#include <limits>

namespace jurix {

std::optional<int> digitsValue(std::u16string_view text, std::size_t mostDigits) {
    // Text of at most digits10 digits always fits in an int, so the accumulation below cannot
    // overflow.
    if (text.empty() || text.size() > mostDigits ||
        text.size() > static_cast<std::size_t>(std::numeric_limits<int>::digits10)) {
        return std::nullopt;
    }
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace jurix
