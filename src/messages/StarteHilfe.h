#pragma once

#include <filesystem>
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

// The file StarteHilfe hands to the shell: the page in the working directory, as the bare file
// name, when it is there; else the page among the installed ones, when it is there; else the
// bare file name, which the shell then fails to open.
std::filesystem::path findeHilfeseite(const std::string& seitenName,
                                      const std::filesystem::path& installierteSeiten);

// Where an installed program keeps its help pages: beside its own folder, for example
// /usr/share/jurix-qr/help for /usr/bin/jurix-qr. Empty before the application object exists.
std::filesystem::path installierteHilfeseiten();

} // namespace jurix
