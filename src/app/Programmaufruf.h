#pragma once

#include "usage/ProgramHelp.h"

#include <filesystem>
#include <optional>
#include <ostream>

// What the desktop program reads from its command line before any window exists.
namespace jurix {

// jurix-qr's --help and manual page.
const ProgramHelp& ProgrammHilfe();

// The desktop's menu entry starts the program with this option, so that the offset file lives
// in the user's home folder wherever the desktop happens to start programs.
inline constexpr std::string_view OptionPersoenlicherOrdner = "--persoenlicher-ordner";

// Answers --help and --version on `aus` and returns the exit code; the program then ends
// without opening a window, so this works without a display. --persoenlicher-ordner makes
// `persoenlicherOrdner` the working folder and is taken out of argv; everything else (files to
// import, the toolkit's own options) stays for those who read it. Nothing after "--" counts
// as an option.
std::optional<int> beantworteAufruf(int& argc, char** argv,
                                    const std::filesystem::path& persoenlicherOrdner,
                                    std::ostream& aus, std::ostream& fehler);

} // namespace jurix
