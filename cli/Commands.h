#pragma once

#include <span>

namespace jurix::cli {

// Each command reads its own arguments (those after the command's name) and returns the exit
// code. Bad arguments raise UsageError.
int RunQrCommand(std::span<char* const> args);

} // namespace jurix::cli
