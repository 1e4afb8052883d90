#pragma once

namespace jurix {

// The small ASCII letter a Latin letter with an accent or stroke is based on ("Ễ" and "ễ" on
// "e", "Ł" on "l"); 0 for every other character, the plain letters among them.
char letterBase(char16_t c);

} // namespace jurix
