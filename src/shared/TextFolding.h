#pragma once

#include <string>
#include <string_view>

namespace jurix {

// A text as people compare names: lower case, accents and strokes taken off ("é" as "e", "Ł"
// as "l", "Ễ" as "e"), "ß" as "ss". Covers the Latin letters of every language the clubs'
// lists hold, Vietnamese among them.
std::u16string foldedLetters(std::u16string_view text);

// German alphabetical order, as a German reader looks things up: letter case and accents do not
// count ("Özkan" between "Oswald" and "Peters", "Über" between "U" and "V"); where they are all
// that differs, the characters' codes decide, so that the order is the same on every machine.
bool germanLess(std::u16string_view a, std::u16string_view b);

} // namespace jurix
