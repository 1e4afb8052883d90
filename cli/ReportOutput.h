#pragma once

#include "checkin/Attendance.h"
#include "platform/TextFile.h"
#include "report/ReportTable.h"

#include <string>
#include <string_view>
#include <vector>

// What the commands that write reports of the check-in share (ReportCommands.cpp).
namespace jurix::cli {

inline constexpr std::string_view MessageNoOutput =
    "Es fehlt die Zieldatei (-o DATEI.csv oder DATEI.pdf).";

// Every station's journal, merged by time, and who stands present in it. A journal that does
// not exist raises FileError; lines one could not keep are told on standard error.
std::vector<Presence> readPresences(const std::vector<std::string>& paths);

// Saves the report to `output` as saveReport does, the PDF file drawn by saveReportPdf; "-"
// writes the CSV file to standard output.
void saveReport(const Report& report, const std::string& output);

} // namespace jurix::cli
