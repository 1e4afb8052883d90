// Speed and reach of the camera's reader.
//
//   bench_camera    Google Benchmark run; the picture set lives in the system's temporary folder
//
// BM_FrameWithLabel reads one 1280 x 720 camera frame holding a label code at 2.75 pixels per
// module, as a 22 mm code at 30 cm gives; BM_FrameWithoutCode one with no code, what the worker
// does for most frames. BM_PictureSet reads a set of label codes at 2 to 4 pixels per module,
// out of focus, turned, leaning back, dim and as noisy JPEG, each in a picture file of its own,
// the files loaded included; BM_PictureSetZbarimg hands the same files to one run of zbarimg.
// Their counter "read" says how many of the pictures' codes each read correctly.
#include "LabelPictures.h"

#include "camera/CodeReader.h"
#include "camera/qt/VideoFrames.h"
#include "shared/Utf8.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace jurix;

const QSize FrameSize(1280, 720);

LuminanceView viewOf(const QImage& grey) {
    return {grey.constBits(), grey.width(), grey.height(), 1,
            static_cast<int>(grey.bytesPerLine())};
}

void BM_FrameWithLabel(benchmark::State& state) {
    const TableRow judge = test::sampleJudges()[0];
    const QImage frame =
        test::cameraScene(test::labelCode(judge, 2.75), FrameSize, QPoint(560, 300));
    const std::u16string expected = test::labelText(judge);
    for (auto _ : state) {
        const std::vector<FoundCode> codes = readQrCodes(viewOf(frame), ReadScope::FirstCode);
        if (codes.size() != 1 || codes[0].text != expected) {
            state.SkipWithError("the label's code was not read");
            break;
        }
    }
}
BENCHMARK(BM_FrameWithLabel)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutCode(benchmark::State& state) {
    const QImage frame = test::emptyScene(FrameSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readQrCodes(viewOf(frame), ReadScope::FirstCode));
    }
}
BENCHMARK(BM_FrameWithoutCode)->Unit(benchmark::kMillisecond);

// The picture set: every condition for each sample judge, one file each.
class PictureSet {
public:
    PictureSet() {
        using namespace test;
        using Make = std::function<QImage(const TableRow&)>;
        const std::vector<Make> conditions = {
            [](auto& j) { return labelCode(j, 2); },
            [](auto& j) { return labelCode(j, 2.5); },
            [](auto& j) { return labelCode(j, 3); },
            [](auto& j) { return labelCode(j, 4); },
            [](auto& j) { return blurred(labelCode(j, 2.5), 1); },
            [](auto& j) { return blurred(labelCode(j, 3), 1); },
            [](auto& j) { return blurred(labelCode(j, 4), 2); },
            [](auto& j) { return rotated(labelCode(j, 2.5), 30); },
            [](auto& j) { return rotated(labelCode(j, 3), 15); },
            [](auto& j) { return rotated(labelCode(j, 3), 45); },
            [](auto& j) { return inPerspective(labelCode(j, 3), 0.7); },
            [](auto& j) { return inPerspective(labelCode(j, 4), 0.8); },
            [](auto& j) { return lowContrast(labelCode(j, 2.5), 110, 150); },
            [](auto& j) { return lowContrast(labelCode(j, 3), 90, 150); },
            [](auto& j) { return noisyJpeg(labelCode(j, 2.5), 30, 20); },
            [](auto& j) { return noisyJpeg(labelCode(j, 3), 40, 25); },
        };
        int number = 0;
        for (const TableRow& judge : sampleJudges()) {
            m_texts.insert(toUtf8(labelText(judge).substr(1)));
            for (const Make& make : conditions) {
                const QString path = m_folder.filePath(QStringLiteral("code-%1.png").arg(++number));
                cameraScene(make(judge), QSize(800, 600), QPoint(150, 80)).save(path);
                m_files << path;
            }
        }
    }

    const QStringList& files() const { return m_files; }
    // Whether a code's text (UTF-8, without the byte-order mark) is one of the set's.
    bool known(const std::string& text) const { return m_texts.contains(text); }

private:
    QTemporaryDir m_folder;
    QStringList m_files;
    std::set<std::string> m_texts;
};

const PictureSet& pictureSet() {
    static const PictureSet set;
    return set;
}

void BM_PictureSet(benchmark::State& state) {
    const PictureSet& set = pictureSet();
    int read = 0;
    for (auto _ : state) {
        read = 0;
        for (const QString& file : set.files()) {
            for (const FoundCode& code : readPictureCodes(QImage(file))) {
                read += set.known(toUtf8(withoutByteOrderMark(code.text)));
            }
        }
    }
    state.counters["read"] = read;
    state.counters["codes"] = static_cast<double>(set.files().size());
}
BENCHMARK(BM_PictureSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PictureSetZbarimg(benchmark::State& state) {
    const PictureSet& set = pictureSet();
    int read = 0;
    for (auto _ : state) {
        QProcess zbarimg;
        zbarimg.start(QStringLiteral("zbarimg"),
                      QStringList{QStringLiteral("-q"), QStringLiteral("--raw"),
                                  QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable")} +
                          set.files());
        if (!zbarimg.waitForFinished(120000)) {
            state.SkipWithError("zbarimg did not run");
            break;
        }
        read = 0;
        for (const QByteArray& line : zbarimg.readAllStandardOutput().split('\n')) {
            QByteArray text = line;
            if (text.startsWith("\xEF\xBB\xBF")) {
                text.remove(0, 3);
            }
            read += set.known(text.toStdString());
        }
    }
    state.counters["read"] = read;
    state.counters["codes"] = static_cast<double>(set.files().size());
}
BENCHMARK(BM_PictureSetZbarimg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Pictures need the application object; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
