#pragma once

#include <string>

namespace jurix {

// A message the main window shows with ZeigeHinweis and its OK button: the text and the kind
// letter (hinweisArt).
struct Meldung {
    std::u16string text;
    char art = 'E';
    bool operator==(const Meldung&) const = default;
};

} // namespace jurix
