#pragma once

#include "camera/qt/CameraSource.h"
#include "camera/qt/SinkReader.h"

#include <QObject>

#include <memory>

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
    // The camera cannot be read (any more): the sentence the user reads.
    void faulted(const QString& sentence);

private:
    std::unique_ptr<CameraSource> m_source;
    SinkReader m_reader;
};

} // namespace jurix
