#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QVideoSink;

namespace jurix {

enum class CameraFault {
    // The machine has no camera, or not the one chosen.
    Missing,
    // Another program holds the camera.
    InUse,
    // The camera would not start, or stopped while running.
    Failed,
};

// What the user reads about the fault: what happened, and that the scanner and the names still
// work.
QString cameraFaultText(CameraFault fault);

// A camera whose frames arrive in a video sink. The check-in uses the machine's cameras; tests
// use a source of their own that hands the sink made-up frames.
class CameraSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QVideoSink* sink() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    void faulted(jurix::CameraFault fault);
};

struct CameraInfo {
    // Stays the same for one camera from one start of the program to the next.
    QByteArray id;
    // As the system names it, for the choice.
    QString name;
};

// The cameras there are, and how to open one.
class CameraProvider {
public:
    virtual ~CameraProvider() = default;
    virtual std::vector<CameraInfo> cameras() const = 0;
    // None when the camera is no longer there.
    virtual std::unique_ptr<CameraSource> open(const QByteArray& id) = 0;
};

// The machine's cameras, through the toolkit's multimedia module.
class SystemCameras final : public CameraProvider {
public:
    std::vector<CameraInfo> cameras() const override;
    std::unique_ptr<CameraSource> open(const QByteArray& id) override;
};

} // namespace jurix
