#pragma once

#include "QrSymbol.h"

#include "report/ReportTable.h"

#include <functional>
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

inline constexpr std::string_view MessageCameraWithoutQt =
    "Diese Fassung von jurix-qr-cli ist ohne Qt gebaut: sie kann keine Kamera lesen.";

inline constexpr std::string_view MessageReadCodesWithoutQt =
    "Diese Fassung von jurix-qr-cli ist ohne Qt gebaut: sie kann keine Bilder und Videos "
    "lesen (lesen).";

// The symbol as a black-and-white PNG image, `scale` pixels per module.
std::string renderPng(const Symbol& symbol, int scale);

// The station's camera: reads the camera `name` stands for (its id, its name or a part of it;
// the first camera for an empty name) until it cannot be read any more, handing each label's
// code to `lineRead` as the line a scanner would have typed. Returns the sentence that says why
// the camera stopped.
std::string readCameraLines(const std::string& name,
                            const std::function<void(const std::u16string& line)>& lineRead);

// Writes the report as an A4 PDF file, atomically; raises FileError.
void saveReportPdf(const Report& report, const std::string& path);

} // namespace jurix::cli
