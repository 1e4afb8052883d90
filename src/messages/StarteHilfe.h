#pragma once

#include <string>

namespace jurix {

class Shell;

// The help pages, each a file "<name>.htm" in the working directory.
inline constexpr char kHilfeseiteKampfrichter[] = "Kampfrichter_QRCodes";
inline constexpr char kHilfeseiteStartkartenSetup[] = "Startkarten_Setup";

// Shown when a help page cannot be opened.
inline constexpr char kHilfeFehlerText[] = "Die Hilfe konnte nicht gestartet werden !";

// Opens the help page of that name (Windows-1252, without directory and extension) with the
// desktop's program for ".htm" files. When the page is missing or the desktop refuses, the
// message dialog reports it; nothing else happens.
void StarteHilfe(const std::string& seitenName);
void StarteHilfe(const std::string& seitenName, Shell& shell);

} // namespace jurix
