// Videos made here, frame by frame, and played through the media backend like any file.
#include "LabelPictures.h"
#include "MjpegAvi.h"
#include "TempFolder.h"

#include "camera/qt/VideoFileReading.h"

#include <QFile>

#include <gtest/gtest.h>

namespace jurix {
namespace {

const QSize SceneSize(640, 480);
constexpr int Rate = 10;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each judge's label held up for a second, one after the other, the label moving a little
// from frame to frame as a hand moves it.
QByteArray threeLabelsVideo() {
    std::vector<QImage> frames;
    for (const TableRow& judge : test::sampleJudges()) {
        const QImage code = test::labelCode(judge, 3);
        for (int i = 0; i < Rate; ++i) {
            frames.push_back(test::cameraScene(code, SceneSize, QPoint(120 + 4 * i, 80 + 2 * i)));
        }
    }
    return test::mjpegAvi(frames, Rate);
}

TEST(VideoFile, ThreeLabelsPassingTheCameraAreThreeCodes) {
    const test::TempFolder folder;
    const QString path = QString::fromStdString(folder.file("drei.avi"));
    ASSERT_TRUE(writeFile(path, threeLabelsVideo()));

    std::vector<std::pair<QString, qint64>> codes;
    const QString failure =
        readVideoCodes(path, [&](const QString& text, qint64 at) { codes.emplace_back(text, at); });

    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    const std::vector<TableRow> judges = test::sampleJudges();
    ASSERT_EQ(codes.size(), judges.size());
    for (std::size_t i = 0; i < judges.size(); ++i) {
        EXPECT_EQ(codes[i].first.toStdU16String(), test::labelText(judges[i]));
        // Found within the second the label was held up, by the video's own time.
        EXPECT_GE(codes[i].second, static_cast<qint64>(i) * 1000);
        EXPECT_LT(codes[i].second, static_cast<qint64>(i + 1) * 1000);
    }
}

// A fifth of a second of silence: plays, and shows nothing.
QByteArray silentWave() {
    constexpr int SampleRate = 8000;
    const QByteArray samples(SampleRate / 5, '\x80');
    QByteArray wave("RIFF");
    const auto put32 = [&](quint32 value) {
        for (int i = 0; i < 4; ++i) {
            wave.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    put32(static_cast<quint32>(36 + samples.size()));
    wave.append("WAVEfmt ");
    put32(16);
    put32(1 | 1 << 16); // PCM, one channel
    put32(SampleRate);
    put32(SampleRate);  // bytes per second
    put32(1 | 8 << 16); // one byte per frame, 8 bits
    wave.append("data");
    put32(static_cast<quint32>(samples.size()));
    return wave + samples;
}

TEST(VideoFile, AFileThatIsNoVideoSaysSo) {
    const test::TempFolder folder;
    const std::pair<const char*, QByteArray> files[] = {
        {"liste.avi", "Familienname;Vorname;Verein\r\nMuster;Erika;SV\r\n"},
        {"stille.wav", silentWave()},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = QString::fromStdString(folder.file(name));
        ASSERT_TRUE(writeFile(path, bytes));
        int codes = 0;
        const QString failure = readVideoCodes(path, [&](const QString&, qint64) { ++codes; });
        EXPECT_FALSE(failure.isEmpty()) << name;
        EXPECT_EQ(codes, 0) << name;
    }
}

} // namespace
} // namespace jurix
