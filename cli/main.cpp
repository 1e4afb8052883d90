// jurix-qr-cli: the program's rules from the command line, for scripts and tests.
#include "Befehlshilfe.h"
#include "CliSupport.h"
#include "Commands.h"

#include <iostream>
#include <span>
#include <string_view>

namespace {

bool IsHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// --help and --version answer on standard output, as command-line programs do.
int Answer(const std::string& text) {
    std::cout << text << std::flush;
    return jurix::cli::ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    using namespace jurix::cli;
    const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 2) {
        std::cerr << Aufrufmeldung();
        return ExitUsage;
    }
    const std::string_view command = args[1];
    const std::span<char* const> rest = args.subspan(2);
    if (IsHelpOption(command)) {
        return Answer(jurix::hilfetext(CliHilfe()));
    }
    if (command == "--version") {
        return Answer(jurix::versionszeile(CliHilfe().programm));
    }
    if (const jurix::Hilfebefehl* befehl = FindeBefehl(command);
        befehl != nullptr && !rest.empty() && IsHelpOption(rest[0])) {
        return Answer(jurix::befehlshilfe(CliHilfe(), *befehl));
    }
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
        std::cerr << "Unbekannter Befehl: " << command << "\n" << Aufrufmeldung();
        return ExitUsage;
    } catch (const UsageError& error) {
        std::cerr << error.what() << "\n" << Aufrufmeldung();
        return ExitUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return ExitUsage;
    }
}
