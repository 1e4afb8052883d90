// jurix-qr-cli anwesenheit and einsaetze: the reports made of the stations' journals.
#include "CliSupport.h"
#include "Commands.h"

namespace jurix::cli {

int runAnwesenheitCommand(std::span<char* const> /*args*/) {
    return ExitOk;
}

int runEinsaetzeCommand(std::span<char* const> /*args*/) {
    return ExitOk;
}

} // namespace jurix::cli
