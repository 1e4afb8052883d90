// Writes the manual pages of both programs from the texts their --help prints.
#include "app/Programmaufruf.h"
#include "cli/Usage.h"

#include <fstream>
#include <iostream>

namespace {

bool schreibe(const std::string& datei, const std::string& inhalt) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
    aus.close();
    if (!aus) {
        std::cerr << "\"" << datei << "\" kann nicht geschrieben werden.\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Aufruf: jurix-handbuchseiten DATUM JURIX-QR.1 JURIX-QR-CLI.1\n";
        return 2;
    }
    const std::string datum = argv[1];
    const bool geschrieben = schreibe(argv[2], jurix::manualPage(jurix::ProgrammHilfe(), datum)) &&
                             schreibe(argv[3], jurix::manualPage(jurix::cli::cliHelp(), datum));
    return geschrieben ? 0 : 1;
}
