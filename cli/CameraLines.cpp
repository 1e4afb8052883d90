// The station's camera, read with Qt Multimedia.
#include "QtParts.h"

#include "camera/qt/CameraReading.h"

#include "GuiApplication.h"

#include <string_view>

namespace jurix::cli {

namespace {

// The station without a window has no input line to fall back on: its sentences say what to do
// at the station itself.
std::string_view stationFaultText(CameraFault fault) {
    switch (fault) {
    case CameraFault::Missing:
        return "Keine Kamera gefunden.";
    case CameraFault::InUse:
        return "Die Kamera wird gerade von einem anderen Programm benutzt. Bitte beenden Sie es "
               "und starten Sie die Anmeldestation neu.";
    case CameraFault::Failed:
        break;
    }
    return "Die Kamera ist ausgefallen. Bitte schließen Sie sie wieder an und starten Sie die "
           "Anmeldestation neu.";
}

} // namespace

std::string readCameraLines(const std::string& name,
                            const std::function<void(const std::u16string&)>& lineRead) {
    const auto app = guiApplication();
    SystemCameras cameras;
    const std::optional<CameraFault> stopped =
        readCameraCodes(cameras, QString::fromStdString(name),
                        [&](const QString& line) { lineRead(line.toStdU16String()); });
    return stopped ? std::string(stationFaultText(*stopped)) : std::string();
}

} // namespace jurix::cli
