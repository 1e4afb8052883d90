/*
 * Runs the code reading on a worker object that lives in its own thread. offer claims the busy
 * flag and queues decode onto the worker; decode emits the result from that thread and then clears
 * the flag, so at most one frame is read at a time. The destructor ends the thread, and the
 * thread's end deletes the worker.
 */
#include "camera/qt/FrameDecoder.h"

#include "camera/qt/VideoFrames.h"

#include <QThread>

namespace jurix {

FrameDecoder::FrameDecoder(Reading reading, QObject* parent)
    : QObject(parent), m_reading(std::move(reading)) {
    qRegisterMetaType<FrameCodes>();
    if (!m_reading) {
        m_reading = [](const QVideoFrame& frame) {
            return readFrameCodes(frame, ReadScope::FirstCode);
        };
    }
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("Codeleser"));
    // The worker only gives the decoding a home in the thread; it has no parent there.
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

FrameDecoder::~FrameDecoder() {
    m_thread->quit();
    m_thread->wait();
}

bool FrameDecoder::offer(const QVideoFrame& frame, std::chrono::milliseconds time) {
    // exchange sets the flag and returns its old value in one step, so two threads offering at
    // once cannot both start a reading.
    if (m_busy.exchange(true)) {
        ++m_dropped;
        return false;
    }
    QMetaObject::invokeMethod(
        m_worker, [this, frame, time] { decode(frame, time); }, Qt::QueuedConnection);
    return true;
}

void FrameDecoder::decode(const QVideoFrame& frame, std::chrono::milliseconds time) {
    FrameCodes result{m_reading(frame), frame.size(), time};
    emit decoded(result);
    m_busy = false;
}

} // namespace jurix
