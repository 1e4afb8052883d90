#pragma once

#include "report/ReportFile.h"
#include "report/ReportTable.h"

#include "platform/TextFile.h"

#include <string>

class QPagedPaintDevice;

namespace jurix {

// Draws the printout on the device's pages: the report's title, each table under its heading
// with its column captions again on every page it runs onto, the rows (long cells wrapped), the
// notes, and "Seite X von Y" under each page. Needs a QGuiApplication.
void paintReport(const Report& report, QPagedPaintDevice& device);

// Writes the printout as an A4 PDF file, landscape when a table has many columns. The file
// takes the place of an old one only when it is complete; raises FileError naming `path`
// (UTF-8) otherwise.
void writeReportPdf(const Report& report, const std::string& path);

// saveReport with the printout drawn by writeReportPdf: what the windows call.
void saveReport(const Report& report, const std::string& path, TextFiles& files);

} // namespace jurix
