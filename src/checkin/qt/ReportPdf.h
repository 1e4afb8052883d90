#pragma once

#include "checkin/Attendance.h"

#include <string>

class QPagedPaintDevice;

namespace jurix {

// Draws the report on the device's pages: its title, the column captions on every page, the rows
// (long cells wrapped), and "Seite X von Y" under each page. Needs a QGuiApplication.
void paintReport(const ReportTable& report, QPagedPaintDevice& device);

// Writes the report as an A4 PDF file, landscape when it has many columns. The file takes the
// place of an old one only when it is complete; raises FileError naming `path` (UTF-8)
// otherwise.
void writeReportPdf(const ReportTable& report, const std::string& path);

} // namespace jurix
