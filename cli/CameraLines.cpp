// The station's camera, read with Qt Multimedia.
#include "QtParts.h"

#include "camera/qt/CameraReading.h"

#include <QGuiApplication>

#include <memory>

namespace jurix::cli {

std::string readCameraLines(const std::string& name,
                            const std::function<void(const std::u16string&)>& lineRead) {
    // The camera needs the application object, never a window.
    std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char program[] = "jurix-qr-cli";
        static char* argv[] = {program, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    SystemCameras cameras;
    const QString stopped =
        readCameraCodes(cameras, QString::fromStdString(name),
                        [&](const QString& line) { lineRead(line.toStdU16String()); });
    return stopped.toStdString();
}

} // namespace jurix::cli
