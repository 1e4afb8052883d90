// The PDF file of a check-in report, drawn with Qt.
#include "QtParts.h"

#include "report/qt/ReportPdf.h"

#include "GuiApplication.h"

namespace jurix::cli {

void saveReportPdf(const Report& report, const std::string& path) {
    const auto app = guiApplication();
    writeReportPdf(report, path);
}

} // namespace jurix::cli
