// jurix-qr-cli: the program's rules from the command line, for scripts and tests.
#include "CliSupport.h"
#include "Commands.h"

#include <iostream>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view Usage =
    "Aufruf: jurix-qr-cli <Befehl> [Optionen]\n"
    "Befehle:\n"
    "  qr      [--encoding auto|numeric|alphanumeric|iso88591|utf8nobom|utf8bom]\n"
    "          [--quiet-zone N] [--format text|svg|png] [--scale N] [--output DATEI]\n"
    "          ([--] TEXT | --text-file DATEI)\n"
    "  payload IN.csv\n"
    "  check   IN.csv\n"
    "  export  IN.csv -o OUT.csv [--sort]\n"
    "  labels  IN.csv (-o OUT.pdf | --printer NAME) [--sheet avery|herma] [--start N]\n"
    "          [--club-break] [--dpi N] [--offsets DATEI] [--rows LISTE]\n";

} // namespace

int main(int argc, char** argv) {
    using namespace jurix::cli;
    const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 2) {
        std::cerr << Usage;
        return ExitUsage;
    }
    const std::string_view command = args[1];
    const std::span<char* const> rest = args.subspan(2);
    try {
        if (command == "qr") {
            return RunQrCommand(rest);
        }
        if (command == "payload") {
            return RunPayloadCommand(rest);
        }
        if (command == "check") {
            return RunCheckCommand(rest);
        }
        if (command == "export") {
            return RunExportCommand(rest);
        }
        if (command == "labels") {
            return RunLabelsCommand(rest);
        }
        std::cerr << "Unbekannter Befehl: " << command << "\n" << Usage;
        return ExitUsage;
    } catch (const UsageError& error) {
        std::cerr << error.what() << "\n" << Usage;
        return ExitUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return ExitUsage;
    }
}
