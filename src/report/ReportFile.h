#pragma once

#include "report/ReportTable.h"

#include "platform/TextFile.h"

#include <functional>
#include <string>
#include <string_view>

// Saving a report: the windows, the command-line tool and the duty plan decide the same way
// whether a name asks for the printout or for the CSV file.
namespace jurix {

// A name ending in ".pdf", in any letter case, asks for the printout; any other for the CSV file.
bool isPdfName(std::string_view name);

// Draws the printout into the PDF file `path`, replacing an older file only once complete;
// raises FileError. The programs with Qt hand writeReportPdf (report/qt/ReportPdf.h).
using PdfWriter = std::function<void(const Report& report, const std::string& path)>;

// Saves the report to `path` (UTF-8) by its name: the printout through `writePdf`, else the
// CSV file through a replacement file of `files`, so that an older report stays whole until the
// new one is. Raises FileError.
void saveReport(const Report& report, const std::string& path, TextFiles& files,
                const PdfWriter& writePdf);

} // namespace jurix
