#pragma once

#include <string>
#include <string_view>

// UTF-8, the encoding of the CSV files the program writes and of most it reads.
namespace jurix {

// What a byte from 0x80 starts in well-formed UTF-8: the length of its sequence (0 for a byte
// that starts none) and the range its second byte must lie in; any further byte lies in 80 to
// BF. The ranges leave out overlong forms, surrogates and code points beyond U+10FFFF.
struct Utf8Lead {
    int length;
    unsigned char low;
    unsigned char high;
};
Utf8Lead utf8LeadOf(unsigned char b);

// The bytes without the byte-order mark EF BB BF they may begin with, as spreadsheets and
// editors put it before a UTF-8 file; it is no character of the text.
std::string_view withoutByteOrderMark(std::string_view bytes);

// Appends the UTF-8 form of wide text; a lone surrogate becomes U+FFFD.
void appendUtf8(std::u16string_view text, std::string& out);
// The UTF-8 form of wide text, as appendUtf8 writes it.
std::string toUtf8(std::u16string_view text);

// Decodes UTF-8 to wide text. Whatever is not well-formed becomes U+FFFD: the longest start of
// a sequence that could still have been valid (a sequence cut short) once, every other byte
// (a stray follower, the bytes of an overlong form or an encoded surrogate) once each.
// firstReplaced, when given, is set to the position in the result of the first U+FFFD that
// stands for bytes that were not well-formed (npos when there is none), so that a caller can
// tell them from a U+FFFD the text itself holds.
std::u16string decodeUtf8(std::string_view bytes, std::size_t* firstReplaced = nullptr);

} // namespace jurix
