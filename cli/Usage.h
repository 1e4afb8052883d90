#pragma once

#include "usage/ProgramHelp.h"

#include <string>
#include <string_view>

// What jurix-qr-cli says about itself: the usage message of a bad call, --help, the help of
// one command and the manual page all come from here.
namespace jurix::cli {

const ProgramHelp& cliHelp();

// The short usage message that follows every usage error on standard error.
std::string usageMessage();

// The command of that name, or nullptr.
const HelpCommand* findCommand(std::string_view name);

} // namespace jurix::cli
