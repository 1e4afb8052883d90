// jurix-qr-cli: the program's rules from the command line, for scripts and tests.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "NativeArguments.h"

#include "cli/Usage.h"

#include "shared/FileError.h"

#include <iostream>
#include <span>
#include <string_view>

namespace {

bool isHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// --help and --version answer on standard output, as command-line programs do.
int answer(const std::string& text) {
    std::cout << text << std::flush;
    return jurix::cli::ExitOk;
}

int runCommand(std::string_view command, std::span<char* const> rest) {
    using namespace jurix::cli;
    if (command == "qr") {
        return runQrCommand(rest);
    }
    if (command == "payload") {
        return runPayloadCommand(rest);
    }
    if (command == "check") {
        return runCheckCommand(rest);
    }
    if (command == "export") {
        return runExportCommand(rest);
    }
    if (command == "labels") {
        return runLabelsCommand(rest);
    }
    if (command == "anmelden") {
        return runCheckInCommand(rest);
    }
    if (command == "anwesenheit") {
        return runAttendanceCommand(rest);
    }
    if (command == "einsaetze") {
        return runServicesCommand(rest);
    }
    if (command == "gestellung") {
        return runClubAccountCommand(rest);
    }
    if (command == "lesen") {
        return runReadCodesCommand(rest);
    }
    if (command == "einsatzplan") {
        return runDutyPlanCommand(rest);
    }
    std::cerr << "Unbekannter Befehl: " << command << "\n" << usageMessage();
    return ExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    using namespace jurix::cli;
    prepareStandardStreams();
    const NativeArguments arguments(argc, argv);
    const std::span<char* const> args = arguments.span();
    if (args.size() < 2) {
        std::cerr << usageMessage();
        return ExitUsage;
    }
    const std::string_view command = args[1];
    const std::span<char* const> rest = args.subspan(2);
    if (isHelpOption(command)) {
        return answer(jurix::helpText(cliHelp()));
    }
    if (command == "--version") {
        return answer(jurix::versionLine(cliHelp().program));
    }
    if (const jurix::HelpCommand* commandInfo = findCommand(command);
        commandInfo != nullptr && !rest.empty() && isHelpOption(rest[0])) {
        return answer(jurix::commandHelp(cliHelp(), *commandInfo));
    }
    try {
        const int exitCode = runCommand(command, rest);
        // What a command printed must have arrived, or the run did not succeed.
        checkStandardOutput();
        return exitCode;
    } catch (const UsageError& error) {
        std::cerr << error.what() << "\n" << usageMessage();
        return ExitUsage;
    } catch (const std::exception& error) {
        std::cerr << jurix::messageForUser(error) << "\n";
        return ExitUsage;
    }
}
