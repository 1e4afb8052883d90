// The PDF file of a check-in report, drawn with Qt.
#include "QtParts.h"

#include "checkin/qt/ReportPdf.h"

#include <QGuiApplication>

#include <memory>

namespace jurix::cli {

void saveReportPdf(const ReportTable& report, const std::string& path) {
    // The command never shows a window; fonts still need the application object.
    std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "jurix-qr-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    writeReportPdf(report, path);
}

} // namespace jurix::cli
