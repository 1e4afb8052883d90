#pragma once

#include "QrSymbol.h"

#include "checkin/Attendance.h"

#include <string>
#include <string_view>

// What the tool needs Qt for: the PNG picture of a symbol, printing labels and reading pictures
// and videos (runLabelsCommand and runReadCodesCommand in Commands.h) and the PDF file of a
// report. A build without Qt links stand-ins that say so.
namespace jurix::cli {

inline constexpr std::string_view MessageWithoutQt =
    "Diese Fassung von jurix-qr-cli ist ohne Qt gebaut: sie kann nicht drucken (labels) und "
    "keine PNG-Bilder erzeugen (--format png).";

inline constexpr std::string_view MessageReportPdfWithoutQt =
    "Diese Fassung von jurix-qr-cli ist ohne Qt gebaut: sie schreibt Berichte nur als "
    "CSV-Datei, nicht als PDF-Datei.";

inline constexpr std::string_view MessageReadCodesWithoutQt =
    "Diese Fassung von jurix-qr-cli ist ohne Qt gebaut: sie kann keine Bilder und Videos "
    "lesen (lesen).";

// The symbol as a black-and-white PNG image, `scale` pixels per module.
std::string renderPng(const Symbol& symbol, int scale);

// Writes the report as an A4 PDF file, atomically; raises FileError.
void saveReportPdf(const ReportTable& report, const std::string& path);

} // namespace jurix::cli
