#pragma once

#include "messages/SchalterKind.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace jurix {

// Shows one message in the program's own message dialog, modally, and returns the result code
// of the button that closed it (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No,
// 12 All).
//
// hinweistext: Windows-1252 bytes, lines separated by line feeds.
// anzahlSchalter: 1 to 3 buttons; defaultSchalter: the button to focus.
// schalterKind1 to schalterKind3: the buttons' kinds; schalterKind4 is not used.
// hinweisArt: 'C' question, 'E' error, 'I' note, 'W' warning; anything else is neutral.
//
// The usual error report: ZeigeHinweis(text, 1, 1, TSchalterKind::OK, TSchalterKind::Custom,
// TSchalterKind::Custom, TSchalterKind::Custom, 'E').
std::uint16_t ZeigeHinweis(const std::string& hinweistext, std::uint8_t anzahlSchalter,
                           std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                           TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                           TSchalterKind schalterKind4, char hinweisArt);

// The same for wide text, shown as it is: a judge's name or a file's path keeps every letter,
// also those Windows-1252 lacks.
std::uint16_t ZeigeHinweis(std::u16string_view hinweistext, std::uint8_t anzahlSchalter,
                           std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                           TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                           TSchalterKind schalterKind4, char hinweisArt);

// The usual error report for wide text: one "OK" and the error's picture.
void ZeigeFehler(std::u16string_view fehlertext);
// The same for a caught error, in the words the user reads for it (messageForUser).
void ZeigeFehler(const std::exception& fehler);

} // namespace jurix
