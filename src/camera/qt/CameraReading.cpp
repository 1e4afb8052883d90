#include "camera/qt/CameraReading.h"

namespace jurix {

CameraReading::CameraReading(std::unique_ptr<CameraSource> source, SinkReader::Clock clock,
                             QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_reader(m_source->sink(), std::move(clock)) {
    connect(&m_reader, &SinkReader::codeRead, this,
            [this](const QString& text) { emit codeRead(text); });
    connect(&m_reader, &SinkReader::frameRead, this, &CameraReading::frameRead);
    connect(m_source.get(), &CameraSource::faulted, this,
            [this](CameraFault fault) { emit faulted(cameraFaultText(fault)); });
}

CameraReading::~CameraReading() {
    m_source->stop();
}

} // namespace jurix
