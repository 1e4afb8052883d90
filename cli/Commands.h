#pragma once

#include <span>

namespace jurix::cli {

// Each command reads its own arguments (those after the command's name) and returns the exit
// code. Bad arguments raise UsageError.
int runQrCommand(std::span<char* const> args);
int runPayloadCommand(std::span<char* const> args);
int runCheckCommand(std::span<char* const> args);
int runExportCommand(std::span<char* const> args);
int runLabelsCommand(std::span<char* const> args);
// Check-in at the pool: one station, and the reports made of the stations' journals.
int runCheckInCommand(std::span<char* const> args);
int runAttendanceCommand(std::span<char* const> args);
int runServicesCommand(std::span<char* const> args);
// The judges each club owes for its entries, against those checked in.
int runClubAccountCommand(std::span<char* const> args);
// The QR codes in pictures and videos, read as the camera at the check-in reads them.
int runReadCodesCommand(std::span<char* const> args);
// Who sits where in a session: the duty plan, proposed from those checked in.
int runDutyPlanCommand(std::span<char* const> args);

} // namespace jurix::cli
