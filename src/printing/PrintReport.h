#pragma once

#include <string>
#include <string_view>

// What the window says after labels were printed, so that the user knows where they went.
namespace jurix {

inline constexpr std::u16string_view AskToOpenFile =
    u"\n\nSoll die PDF-Datei jetzt geöffnet werden ?";

// "12 Etiketten auf 1 Bogen wurden an den Drucker "Büro" geschickt."
std::u16string printerReport(int labels, int pages, std::u16string_view printer);

// "3 Etiketten auf 1 Bogen wurden in die PDF-Datei\n"…"\ngeschrieben."
std::u16string fileReport(int labels, int pages, std::u16string_view file);

} // namespace jurix
