// Writes the manual pages of both programs from the texts their --help prints.
#include "app/Programmaufruf.h"
#include "cli/Usage.h"

#include <fstream>
#include <iostream>

namespace {

bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
        std::cerr << "\"" << path << "\" kann nicht geschrieben werden.\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Aufruf: jurix-manual-pages DATUM JURIX-QR.1 JURIX-QR-CLI.1\n";
        return 2;
    }
    const std::string date = argv[1];
    const bool written = writeFile(argv[2], jurix::manualPage(jurix::ProgrammHilfe(), date)) &&
                         writeFile(argv[3], jurix::manualPage(jurix::cli::cliHelp(), date));
    return written ? 0 : 1;
}
