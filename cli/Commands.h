#pragma once

#include <span>

namespace jurix::cli {

// Each command reads its own arguments (those after the command's name) and returns the exit
// code. Bad arguments raise UsageError.
int RunQrCommand(std::span<char* const> args);
int RunPayloadCommand(std::span<char* const> args);
int RunCheckCommand(std::span<char* const> args);
int RunExportCommand(std::span<char* const> args);
int RunLabelsCommand(std::span<char* const> args);

} // namespace jurix::cli
