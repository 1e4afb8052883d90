#include "camera/qt/VideoFileReading.h"

#include "camera/qt/SinkReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include <atomic>

namespace jurix {
namespace {

const char* const TextNoVideo = "keine Videodatei, die sich abspielen lässt";
const char* const TextStalled = "das Video kommt nicht voran";
const char* const TextNoPicture = "die Datei enthält kein Bild";

// A video that shows no new frame and no new position for this long is stuck.
constexpr int StallMilliseconds = 20000;
constexpr int StallCheckMilliseconds = 1000;

} // namespace

QString readVideoCodes(const QString& path,
                       const std::function<void(const QString&, qint64)>& codeRead) {
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);

    // A frame's start time is its place in the video; where the backend leaves it out, the
    // player's position stands in.
    std::atomic<qint64> position{0};
    std::atomic<int> progress{0};
    std::atomic<bool> framed{false};
    SinkReader reader(&sink, [&](const QVideoFrame& frame) {
        ++progress;
        framed = true;
        const qint64 start = frame.startTime();
        return std::chrono::milliseconds(start >= 0 ? start / 1000 : position.load());
    });
    QObject::connect(&reader, &SinkReader::codeRead, &reader, codeRead);

    QEventLoop loop;
    QString failure;
    QObject::connect(&player, &QMediaPlayer::positionChanged, &loop, [&](qint64 at) {
        position = at;
        ++progress;
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error, const QString& message) {
                         failure = message.isEmpty() ? QString::fromUtf8(TextNoVideo) : message;
                         loop.quit();
                     });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia) {
                             // A sound file plays to its end too, without a single picture.
                             if (!framed && !player.hasVideo()) {
                                 failure = QString::fromUtf8(TextNoPicture);
                             }
                             loop.quit();
                         } else if (status == QMediaPlayer::InvalidMedia) {
                             failure = QString::fromUtf8(TextNoVideo);
                             loop.quit();
                         }
                     });
    QTimer watch;
    int idleChecks = 0;
    int seen = 0;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        idleChecks = progress.load() == seen ? idleChecks + 1 : 0;
        seen = progress.load();
        if (idleChecks * StallCheckMilliseconds >= StallMilliseconds) {
            failure = QString::fromUtf8(TextStalled);
            loop.quit();
        }
    });
    watch.start(StallCheckMilliseconds);

    player.setSource(QUrl::fromLocalFile(path));
    player.play();
    loop.exec();
    watch.stop();
    player.stop();

    // The frame the worker still reads belongs to the video too.
    while (reader.decoder().busy()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return failure;
}

} // namespace jurix
