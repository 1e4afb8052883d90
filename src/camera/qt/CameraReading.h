#pragma once

#include "camera/qt/CameraSource.h"
#include "camera/qt/SinkReader.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace jurix {

// One camera read for codes: what the check-in window and the station without a window both
// run. Each new scan comes out as the line a scanner would have typed.
class CameraReading final : public QObject {
    Q_OBJECT

public:
    CameraReading(std::unique_ptr<CameraSource> source,
                  SinkReader::Clock clock = SinkReader::arrivalClock(), QObject* parent = nullptr);
    ~CameraReading() override;

    CameraSource& source() { return *m_source; }
    const SinkReader& reader() const { return m_reader; }
    void start() { m_source->start(); }

signals:
    // A new scan, with the byte-order mark at its start where the label has it.
    void codeRead(const QString& line);
    void frameRead(const jurix::FrameCodes& result);
    // The camera cannot be read (any more); cameraFaultText says it to the window's user.
    void faulted(jurix::CameraFault fault);

private:
    std::unique_ptr<CameraSource> m_source;
    SinkReader m_reader;
};

// The camera a name stands for: its id, its name as the system gives it, or a part of that name
// (letter case aside), in that order; the first camera for an empty name. None when no camera
// fits.
std::optional<CameraInfo> findCamera(const std::vector<CameraInfo>& cameras, const QString& name);

// The station without a window: reads the camera `name` stands for (as findCamera finds it)
// until it cannot be read any more, handing each new scan to `codeRead` as the line a scanner
// would have typed. Runs an event loop of its own, which QCoreApplication::quit ends too; returns
// why the camera stopped, or none after the application quit.
std::optional<CameraFault> readCameraCodes(CameraProvider& cameras, const QString& name,
                                           const std::function<void(const QString& line)>& codeRead,
                                           SinkReader::Clock clock = SinkReader::arrivalClock());

} // namespace jurix
