#pragma once

#include <string>
#include <string_view>

namespace jurix {

// A text as people compare names: lower case, accents taken off ("é" as "e"), "ß" as "ss".
// Covers the Latin letters of Latin-1 and Latin Extended-A that names in the lists carry.
std::u16string foldedLetters(std::u16string_view text);

// The base letter of a Latin letter with an accent, in lower case; 0 when the character has
// none.
char16_t baseLetter(char16_t c);

// German alphabetical order, as a German reader looks things up: letter case and accents do not
// count ("Özkan" between "Oswald" and "Peters", "Über" between "U" and "V"); where they are all
// that differs, the characters' codes decide, so that the order is the same on every machine.
bool germanLess(std::u16string_view a, std::u16string_view b);

} // namespace jurix
