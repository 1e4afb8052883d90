// jurix-qr-cli anmelden: one check-in station without a window.
#include "Commands.h"
#include "CliSupport.h"

namespace jurix::cli {

int runAnmeldenCommand(std::span<char* const> /*args*/) {
    return ExitOk;
}

} // namespace jurix::cli
