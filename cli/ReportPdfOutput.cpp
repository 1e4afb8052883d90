// The PDF file of a check-in report, drawn with Qt.
#include "QtParts.h"

#include "checkin/qt/ReportPdf.h"

#include "GuiApplication.h"

namespace jurix::cli {

void saveReportPdf(const ReportTable& report, const std::string& path) {
    const auto app = guiApplication();
    writeReportPdf(report, path);
}

} // namespace jurix::cli
