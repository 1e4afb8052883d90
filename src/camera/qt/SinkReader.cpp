#include "camera/qt/SinkReader.h"

#include <QVideoSink>

namespace jurix {

SinkReader::Clock SinkReader::arrivalClock() {
    return [](const QVideoFrame&) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

SinkReader::Clock SinkReader::videoClock() {
    // The start time is in microseconds.
    return [](const QVideoFrame& frame) {
        return std::chrono::milliseconds(std::max<qint64>(frame.startTime(), 0) / 1000);
    };
}

SinkReader::SinkReader(QVideoSink* sink, Clock clock, FrameDecoder::Reading reading,
                       QObject* parent)
    : QObject(parent), m_clock(std::move(clock)), m_decoder(std::move(reading)) {
    // The media backend may hand frames over in a thread of its own: offering a frame is safe
    // from any thread, and costs nothing when the worker is busy.
    m_frames = connect(
        sink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            if (frame.isValid()) {
                m_decoder.offer(frame, m_clock(frame));
            }
        },
        Qt::DirectConnection);
    connect(&m_decoder, &FrameDecoder::decoded, this, &SinkReader::takeResult,
            Qt::QueuedConnection);
}

SinkReader::~SinkReader() {
    // Before the worker goes: the sink may still hand over a frame from another thread.
    disconnect(m_frames);
}

void SinkReader::takeResult(const FrameCodes& result) {
    emit frameRead(result);
    for (const FoundCode& code : result.codes) {
        if (m_repeats.admit(code.text, result.time)) {
            // Not fromUtf16, which takes a byte-order mark at the start for its own and drops
            // it: the mark is part of what the label carries.
            emit codeRead(QString(reinterpret_cast<const QChar*>(code.text.data()),
                                  static_cast<qsizetype>(code.text.size())),
                          result.time.count());
        }
    }
}

} // namespace jurix
