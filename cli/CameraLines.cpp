// The station's camera, read with Qt Multimedia.
#include "QtParts.h"

#include "camera/qt/CameraReading.h"

#include "GuiApplication.h"

namespace jurix::cli {

std::string readCameraLines(const std::string& name,
                            const std::function<void(const std::u16string&)>& lineRead) {
    const auto app = guiApplication();
    SystemCameras cameras;
    const QString stopped =
        readCameraCodes(cameras, QString::fromStdString(name),
                        [&](const QString& line) { lineRead(line.toStdU16String()); });
    return stopped.toStdString();
}

} // namespace jurix::cli
