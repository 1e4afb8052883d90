#pragma once

#include "camera/CodeReader.h"

#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QVideoFrame>

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

class QThread;

namespace jurix {

// What the reader found in one frame.
struct FrameCodes {
    std::vector<FoundCode> codes;
    QSize frameSize;
    // When the frame was taken: by the camera's clock, or its place in a video.
    std::chrono::milliseconds time{0};
};

// The one worker that reads the frames' codes, in a thread of its own so that the window never
// waits for it. It reads the newest frame: a frame offered while it is busy is dropped, so a
// slow reading falls behind by one frame at most, never by a queue of them.
class FrameDecoder final : public QObject {
    Q_OBJECT

public:
    using Reading = std::function<std::vector<FoundCode>(const QVideoFrame& frame)>;

    // Reads with `reading` (by default the first code of each frame).
    explicit FrameDecoder(Reading reading = {}, QObject* parent = nullptr);
    ~FrameDecoder() override;

    // From any thread. Starts reading the frame unless the worker is busy; false when the frame
    // was dropped.
    bool offer(const QVideoFrame& frame, std::chrono::milliseconds time);

    bool busy() const { return m_busy.load(); }
    int droppedFrames() const { return m_dropped.load(); }

signals:
    // Emitted from the worker's thread once a frame is read, with or without codes; the worker
    // takes the next frame after this.
    void decoded(const jurix::FrameCodes& result);

private:
    void decode(const QVideoFrame& frame, std::chrono::milliseconds time);

    Reading m_reading;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
    std::atomic<bool> m_busy{false};
    std::atomic<int> m_dropped{0};
};

} // namespace jurix

Q_DECLARE_METATYPE(jurix::FrameCodes)
