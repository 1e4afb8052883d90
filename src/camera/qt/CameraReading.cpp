/*
 * Connects a camera source's video sink to a SinkReader and passes the reader's codes and frames,
 * and the source's faults, on as this object's own signals. findCamera picks a device through
 * three matching passes of growing looseness. readCameraCodes opens that device and reads it
 * inside a local event loop until a fault or an application quit ends it.
 */
#include "camera/qt/CameraReading.h"

#include <QEventLoop>

namespace jurix {

CameraReading::CameraReading(std::unique_ptr<CameraSource> source, SinkReader::Clock clock,
                             QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_reader(m_source->sink(), std::move(clock)) {
    connect(&m_reader, &SinkReader::codeRead, this,
            [this](const QString& text) { emit codeRead(text); });
    connect(&m_reader, &SinkReader::frameRead, this, &CameraReading::frameRead);
    connect(m_source.get(), &CameraSource::faulted, this, &CameraReading::faulted);
}

CameraReading::~CameraReading() {
    // This runs before any member is destroyed, so the camera stops feeding the sink while the
    // reader still exists.
    m_source->stop();
}

std::optional<CameraInfo> findCamera(const std::vector<CameraInfo>& cameras, const QString& name) {
    if (cameras.empty()) {
        return std::nullopt;
    }
    if (name.isEmpty()) {
        return cameras.front();
    }
    // Each pass checks every camera before the next, looser pass runs. An exact name on a later
    // camera therefore wins over a partial match on an earlier one.
    const std::vector<std::function<bool(const CameraInfo&)>> ways = {
        [&](const CameraInfo& camera) { return QString::fromUtf8(camera.id) == name; },
        [&](const CameraInfo& camera) { return camera.name == name; },
        [&](const CameraInfo& camera) { return camera.name.contains(name, Qt::CaseInsensitive); },
    };
    for (const auto& fits : ways) {
        for (const CameraInfo& camera : cameras) {
            if (fits(camera)) {
                return camera;
            }
        }
    }
    return std::nullopt;
}

std::optional<CameraFault> readCameraCodes(CameraProvider& cameras, const QString& name,
                                           const std::function<void(const QString&)>& codeRead,
                                           SinkReader::Clock clock) {
    const std::optional<CameraInfo> camera = findCamera(cameras.cameras(), name);
    // A camera that is found but does not open is reported as Missing too.
    std::unique_ptr<CameraSource> source = camera ? cameras.open(camera->id) : nullptr;
    if (!source) {
        return CameraFault::Missing;
    }
    CameraReading reading(std::move(source), std::move(clock));
    QEventLoop loop;
    std::optional<CameraFault> stopped;
    QObject::connect(&reading, &CameraReading::codeRead, &loop, codeRead);
    QObject::connect(&reading, &CameraReading::faulted, &loop, [&](CameraFault fault) {
        stopped = fault;
        loop.quit();
    });
    reading.start();
    // exec returns after a fault's quit or after QCoreApplication::quit. In the second case
    // `stopped` stays empty.
    loop.exec();
    return stopped;
}

} // namespace jurix
