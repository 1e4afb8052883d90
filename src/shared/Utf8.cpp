/*
 * Encodes UTF-16 as UTF-8 and decodes UTF-8 strictly. appendUtf8 and toUtf8 join surrogate pairs
 * into code points and write lone surrogates as U+FFFD. decodeUtf8 asks utf8LeadOf for each lead
 * byte's length and the range its second byte may take, writes into a buffer sized in advance, and
 * reports where its first replacement landed. withoutByteOrderMark takes a leading mark off before
 * decoding.
 */
#include "shared/Utf8.h"

namespace jurix {
namespace {

constexpr char16_t Replacement = 0xFFFD;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The length follows from the code point's range: U+00E9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 |
// 0x29).
void appendCodePoint(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

Utf8Lead utf8LeadOf(unsigned char b) {
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (b >= 0xC2 && b <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (b == 0xE0) {
        // E0 from A0 shuts out overlong three-byte forms, ED up to 9F shuts out the surrogates, F0
        // from 90 shuts out overlong four-byte forms, and F4 up to 8F stops at U+10FFFF.
        // Continuation bytes and F5 upward get length 0.
        return {3, 0xA0, 0xBF};
    }
    if (b == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (b >= 0xE1 && b <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (b == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (b >= 0xF1 && b <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (b == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    // Only one mark is taken off.
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    return bytes;
}

void appendUtf8(std::u16string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            appendCodePoint(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            appendCodePoint(Replacement, out);
        } else {
            appendCodePoint(c, out);
        }
    }
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    // Three bytes per unit is the most needed: a basic-plane unit takes at most three, and a
    // pair's two units take four.
    out.reserve(text.size() * 3);
    appendUtf8(text, out);
    return out;
}

std::u16string decodeUtf8(std::string_view bytes, std::size_t* firstReplaced) {
    // A character never takes more UTF-16 units than it took bytes, nor does a replaced
    // sequence: the room is made once and written in place, which long files read much faster.
    std::u16string out(bytes.size(), u'\0');
    char16_t* const begin = out.data();
    char16_t* written = begin;
    std::size_t replacedAt = std::u16string::npos;
    const auto replace = [&] {
        if (replacedAt == std::u16string::npos) {
            // The position is counted in UTF-16 units of the output, not in bytes of the input.
            replacedAt = static_cast<std::size_t>(written - begin);
        }
        *written++ = Replacement;
    };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *written++ = static_cast<char16_t>(b);
            ++i;
            continue;
        }
        const Utf8Lead lead = utf8LeadOf(b);
        if (lead.length == 0) {
            replace();
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        char32_t cp = b & (0xFF >> (lead.length + 1));
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < lead.length; ++k, ++j) {
            // Only the second byte has a range that depends on the lead; later bytes may be any
            // continuation byte.
            const unsigned char low = k == 1 ? lead.low : 0x80;
            const unsigned char high = k == 1 ? lead.high : 0xBF;
            if (j >= bytes.size() || static_cast<unsigned char>(bytes[j]) < low ||
                static_cast<unsigned char>(bytes[j]) > high) {
                complete = false;
                // The break skips ++j, so j stays on the bad byte and it is read again as the
                // start of the next character: E2 82 41 gives U+FFFD, then 'A'.
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[j]) & 0x3F);
        }
        // An incomplete sequence stands for one character, however many bytes of it there were.
        if (!complete) {
            replace();
        } else if (cp < 0x10000) {
            *written++ = static_cast<char16_t>(cp);
        } else {
            // A code point above the basic plane is split into a pair: U+1F600 gives D83D and
            // DE00.
            cp -= 0x10000;
            *written++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *written++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        i = j;
    }
    // The buffer shrinks to the units actually written.
    out.resize(static_cast<std::size_t>(written - begin));
    // firstReplaced gets npos when nothing was replaced.
    if (firstReplaced != nullptr) {
        *firstReplaced = replacedAt;
    }
    return out;
}

} // namespace jurix
