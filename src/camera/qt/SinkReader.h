#pragma once

#include "camera/RepeatRule.h"
#include "camera/qt/FrameDecoder.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QVideoSink;

namespace jurix {

// Reads the codes of the frames a video sink shows, through one FrameDecoder, and tells each
// label once: a code seen again within the quiet period of its last sighting is the same scan.
class SinkReader final : public QObject {
    Q_OBJECT

public:
    // When a frame was taken; called in the thread that hands the frame to the sink.
    using Clock = std::function<std::chrono::milliseconds(const QVideoFrame& frame)>;

    // The camera's clock: the time the frame arrived.
    static Clock arrivalClock();
    // A video's own time: the frame's place in the video.
    static Clock videoClock();

    SinkReader(QVideoSink* sink, Clock clock, FrameDecoder::Reading reading = {},
               QObject* parent = nullptr);
    ~SinkReader() override;

    const FrameDecoder& decoder() const { return m_decoder; }

signals:
    // Every frame the worker has read, with or without codes, for the live picture's frame.
    void frameRead(const jurix::FrameCodes& result);
    // A new scan: the code's text with the byte-order mark at its start where the label has it,
    // as a scanner types it.
    void codeRead(const QString& text, qint64 milliseconds);

private:
    void takeResult(const FrameCodes& result);

    Clock m_clock;
    FrameDecoder m_decoder;
    QMetaObject::Connection m_frames;
    RepeatRule m_repeats;
};

} // namespace jurix
