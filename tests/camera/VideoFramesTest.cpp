// Frames as a camera delivers them, through a video sink into the one worker.
#include "FramePacking.h"
#include "LabelPictures.h"

#include "camera/qt/SinkReader.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QVideoSink>

#include <gtest/gtest.h>

namespace jurix {
namespace {

using std::chrono::milliseconds;

const QSize SceneSize(640, 480);
const QPoint CodeAt(150, 90);

QImage sceneWith(const TableRow& judge) {
    return test::cameraScene(test::labelCode(judge, 3), SceneSize, CodeAt);
}

// The worker has taken and handed back every frame offered so far.
bool settle(const SinkReader& reader) {
    const bool idle = QTest::qWaitFor([&] { return !reader.decoder().busy(); }, 5000);
    QCoreApplication::processEvents();
    return idle;
}

TEST(VideoFrames, EachFormatIsReadFromItsBytes) {
    const TableRow judge = test::sampleJudges()[0];
    const QImage scene = sceneWith(judge);
    const QImage code = test::labelCode(judge, 3);
    const QRect codeArea(CodeAt, code.size());
    for (const auto format :
         {QVideoFrameFormat::Format_YUYV, QVideoFrameFormat::Format_UYVY,
          QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_NV21,
          QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12,
          QVideoFrameFormat::Format_Y8, QVideoFrameFormat::Format_Y16,
          QVideoFrameFormat::Format_BGRA8888, QVideoFrameFormat::Format_XRGB8888}) {
        SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(format).toStdString());
        QVideoSink sink;
        SinkReader reader(&sink, [](const QVideoFrame&) { return milliseconds(0); });
        QSignalSpy reads(&reader, &SinkReader::codeRead);
        QSignalSpy frames(&reader, &SinkReader::frameRead);
        sink.setVideoFrame(test::videoFrameOf(scene, format));
        ASSERT_TRUE(settle(reader));
        ASSERT_EQ(reads.size(), 1);
        EXPECT_EQ(reads[0][0].toString().toStdU16String(), test::labelText(judge));
        // The corners lie on the code where it stands in the frame: the rows and columns were
        // walked with the frame's own strides.
        const auto result = frames[0][0].value<FrameCodes>();
        EXPECT_EQ(result.frameSize, SceneSize);
        ASSERT_EQ(result.codes.size(), 1u);
        for (const CodeCorner& corner : result.codes[0].corners) {
            EXPECT_TRUE(codeArea.contains(corner.x, corner.y)) << corner.x << "," << corner.y;
        }
    }
}

TEST(VideoFrames, FramesArrivingWhileTheWorkerIsBusyAreDropped) {
    QSemaphore started;
    QSemaphore release;
    int readings = 0;
    QVideoSink sink;
    SinkReader reader(
        &sink, [](const QVideoFrame&) { return milliseconds(0); },
        [&](const QVideoFrame&) {
            ++readings;
            started.release();
            release.acquire();
            return std::vector<FoundCode>{};
        });
    QSignalSpy frames(&reader, &SinkReader::frameRead);
    // Each a frame of its own: the sink passes on only a frame that differs from the last.
    const QImage scene = test::emptyScene(SceneSize);
    const auto frame = [&] {
        return test::videoFrameOf(scene, QVideoFrameFormat::Format_Y8);
    };

    sink.setVideoFrame(frame());
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    for (int i = 0; i < 4; ++i) {
        sink.setVideoFrame(frame());
    }
    EXPECT_EQ(reader.decoder().droppedFrames(), 4);
    release.release();
    ASSERT_TRUE(settle(reader));
    EXPECT_EQ(frames.size(), 1);

    // Idle again, the worker takes the next frame.
    sink.setVideoFrame(frame());
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    release.release();
    ASSERT_TRUE(settle(reader));
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(frames.size(), 2);
    EXPECT_EQ(reader.decoder().droppedFrames(), 4);
}

TEST(VideoFrames, ALabelHeldUpIsOneScanUntilItWasGoneForThreeSeconds) {
    const std::vector<TableRow> judges = test::sampleJudges();
    milliseconds now{0};
    QVideoSink sink;
    SinkReader reader(&sink, [&](const QVideoFrame&) { return now; });
    QSignalSpy reads(&reader, &SinkReader::codeRead);
    const auto show = [&](const QImage& scene, int atMilliseconds) {
        now = milliseconds(atMilliseconds);
        sink.setVideoFrame(test::videoFrameOf(scene, QVideoFrameFormat::Format_NV12));
        return settle(reader);
    };
    const QImage first = sceneWith(judges[0]);
    const QImage second = sceneWith(judges[1]);
    const QImage nothing = test::emptyScene(SceneSize);

    // Held for four seconds: each sighting is within three seconds of the one before.
    for (const int at : {0, 900, 2000, 3100, 4000}) {
        ASSERT_TRUE(show(first, at));
    }
    ASSERT_TRUE(show(second, 4200));
    ASSERT_TRUE(show(nothing, 5000));
    // Taken away at 4.0 s and shown again 2.9 s later: still the same scan.
    ASSERT_TRUE(show(first, 6900));
    // Gone from 6.9 s, shown at 10.0 s: a new scan.
    ASSERT_TRUE(show(first, 10000));

    std::vector<std::pair<std::u16string, qint64>> seen;
    for (const QList<QVariant>& read : reads) {
        seen.emplace_back(read[0].toString().toStdU16String(), read[1].toLongLong());
    }
    const std::vector<std::pair<std::u16string, qint64>> expected = {
        {test::labelText(judges[0]), 0},
        {test::labelText(judges[1]), 4200},
        {test::labelText(judges[0]), 10000},
    };
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace jurix
