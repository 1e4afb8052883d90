/*
 * Offers the system's video inputs through Qt Multimedia. SystemCameras lists the devices and
 * opens one by id. Each SystemCamera joins a QCamera and a QVideoSink in one capture session and
 * picks the camera format with chooseCameraMode when it starts. Camera errors and any deactivation
 * it did not ask for both become a single faulted signal. The German texts describe each fault to
 * the user and point to the scanner or to typing names instead.
 */
#include "camera/qt/CameraSource.h"

#include "camera/CameraModeChoice.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

namespace jurix {
namespace {

const char* const TextMissing =
    "Keine Kamera gefunden. Die Codes lassen sich weiter mit dem Scanner lesen, und Namen "
    "lassen sich eingeben.";
const char* const TextInUse =
    "Die Kamera wird gerade von einem anderen Programm benutzt. Bitte beenden Sie es; bis dahin "
    "lesen Sie die Codes mit dem Scanner oder geben die Namen ein.";
const char* const TextFailed =
    "Die Kamera ist ausgefallen. Bitte schließen Sie sie wieder an und wählen Sie sie noch "
    "einmal; bis dahin lesen Sie die Codes mit dem Scanner oder geben die Namen ein.";

// The nine formats counted as Luminance correspond to the nine FrameFormat values before Other.
// JPEG is ranked as compressed, and every other format falls last.
ModePixels modePixelsOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    case QVideoFrameFormat::Format_YUYV:
    case QVideoFrameFormat::Format_UYVY:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_Y16:
        return ModePixels::Luminance;
    case QVideoFrameFormat::Format_Jpeg:
        return ModePixels::Compressed;
    default:
        return ModePixels::Other;
    }
}

// The system says that a device is held by another program in its own words; these are the
// ones the video drivers use.
bool meansInUse(const QString& message) {
    // Matching ignores case, and a message containing either word means InUse. Every other error
    // is reported as Failed.
    return message.contains(QLatin1String("busy"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("in use"), Qt::CaseInsensitive);
}

class SystemCamera final : public CameraSource {
public:
    explicit SystemCamera(const QCameraDevice& device) : m_device(device), m_camera(device) {
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        connect(&m_camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error error, const QString& message) {
                    if (error != QCamera::NoError) {
                        // The flag is cleared before emitting, so an activeChanged(false) that
                        // follows the error does not report a second fault.
                        m_running = false;
                        emit faulted(meansInUse(message) ? CameraFault::InUse
                                                         : CameraFault::Failed);
                    }
                });
        connect(&m_camera, &QCamera::activeChanged, this, [this](bool active) {
            // m_running marks a deactivation nobody asked for: stop() clears it first, so a
            // requested stop emits nothing.
            if (!active && m_running) {
                m_running = false;
                emit faulted(CameraFault::Failed);
            }
        });
    }

    QVideoSink* sink() override { return &m_sink; }

    void start() override {
        // The format is set before the camera starts, so its first frames already arrive in the
        // chosen mode.
        chooseFormat();
        // A short exposure keeps a label moved into the picture sharp.
        if (m_camera.isExposureModeSupported(QCamera::ExposureSports)) {
            m_camera.setExposureMode(QCamera::ExposureSports);
        }
        m_running = true;
        m_camera.start();
    }

    void stop() override {
        m_running = false;
        m_camera.stop();
    }

private:
    void chooseFormat() {
        const QList<QCameraFormat> formats = m_device.videoFormats();
        std::vector<CameraMode> modes;
        modes.reserve(static_cast<std::size_t>(formats.size()));
        for (const QCameraFormat& format : formats) {
            modes.push_back({format.resolution().width(), format.resolution().height(),
                             format.minFrameRate(), format.maxFrameRate(),
                             modePixelsOf(format.pixelFormat())});
        }
        // An empty format list yields no choice, and the camera then keeps the format it would use
        // on its own.
        if (const auto chosen = chooseCameraMode(modes)) {
            // modes was filled in the same order as formats, so the chosen position indexes
            // formats directly.
            m_camera.setCameraFormat(formats.at(static_cast<qsizetype>(*chosen)));
        }
    }

    QCameraDevice m_device;
    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    bool m_running = false;
};

} // namespace

// Failed is handled after the switch, so a value outside the enum still gets a text.
QString cameraFaultText(CameraFault fault) {
    switch (fault) {
    case CameraFault::Missing:
        return QString::fromUtf8(TextMissing);
    case CameraFault::InUse:
        return QString::fromUtf8(TextInUse);
    case CameraFault::Failed:
        break;
    }
    return QString::fromUtf8(TextFailed);
}

std::vector<CameraInfo> SystemCameras::cameras() const {
    std::vector<CameraInfo> cameras;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        // The description is the name that findCamera compares and searches in.
        cameras.push_back({device.id(), device.description()});
    }
    return cameras;
}

std::unique_ptr<CameraSource> SystemCameras::open(const QByteArray& id) {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        // The device list is read again when opening. A device removed since it was listed gives
        // nullptr, which readCameraCodes reports as Missing.
        if (device.id() == id) {
            return std::make_unique<SystemCamera>(device);
        }
    }
    return nullptr;
}

} // namespace jurix
