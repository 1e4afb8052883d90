#pragma once

#include <string>
#include <string_view>

// UTF-8, the encoding of the CSV files the program writes and of most it reads.
namespace jurix {

// Appends the UTF-8 form of wide text; a lone surrogate becomes U+FFFD.
void appendUtf8(std::u16string_view text, std::string& out);

// Decodes UTF-8 to wide text. Each ill-formed sequence (a stray byte, a sequence cut short,
// an overlong form, an encoded surrogate) becomes one U+FFFD.
std::u16string decodeUtf8(std::string_view bytes);

} // namespace jurix
