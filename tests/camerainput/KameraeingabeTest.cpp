// The camera input offscreen, with cameras of the test's own that hand their sink made-up
// frames.
#include "FakeCameras.h"
#include "FramePacking.h"
#include "LabelPictures.h"
#include "TableTestSupport.h"
#include "TempFolder.h"

#include "camerainput/Kamerabild.h"
#include "camerainput/Kameraeingabe.h"
#include "checkin/CheckInDesk.h"

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVideoSink>

#include <gtest/gtest.h>

namespace jurix {
namespace {

using std::chrono::milliseconds;

using test::FakeCameras;

class CameraInput : public testing::Test {
protected:
    void SetUp() override {
        // Each case keeps its choice in a folder of its own: the cases run side by side.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
    }

    static QComboBox* choice(const Kameraeingabe& input) {
        return input.findChild<QComboBox*>(QStringLiteral("Eingabewahl"));
    }
    static Kamerabild* picture(const Kameraeingabe& input) {
        return input.findChild<Kamerabild*>(QStringLiteral("Kamerabild"));
    }
    static QLabel* sentence(const Kameraeingabe& input) {
        return input.findChild<QLabel*>(QStringLiteral("Kamerahinweis"));
    }
    static void choose(Kameraeingabe& input, int entry) {
        choice(input)->setCurrentIndex(entry);
        emit choice(input)->activated(entry);
    }

    test::TempFolder m_settings;
    FakeCameras cameras;
    milliseconds now{0};
};

TEST_F(CameraInput, TheChoiceListsTheScannerAndEachCamera) {
    Kameraeingabe input(cameras);
    input.show();
    QStringList entries;
    for (int i = 0; i < choice(input)->count(); ++i) {
        entries << choice(input)->itemText(i);
    }
    EXPECT_EQ(entries, QStringList({QStringLiteral("Scanner"), QStringLiteral("Kamera HD Webcam"),
                                    QStringLiteral("Kamera Dokumentenkamera")}));
    // The scanner needs no picture, and takes no camera.
    EXPECT_FALSE(picture(input)->isVisible());
    EXPECT_EQ(cameras.opened, nullptr);

    choose(input, 2);
    ASSERT_NE(cameras.opened, nullptr);
    EXPECT_TRUE(cameras.opened->running);
    EXPECT_EQ(input.gewaehlteKamera(), "usb-2");
    EXPECT_TRUE(picture(input)->isVisible());
    EXPECT_GE(picture(input)->width(), 320);
    EXPECT_GE(picture(input)->height(), 240);

    choose(input, 0);
    EXPECT_FALSE(picture(input)->isVisible());
}

// A label held up for two seconds checks its judge in once: the desk never answers "schon
// angemeldet" for the frames after the first.
TEST_F(CameraInput, ALabelHeldUpChecksInOnceAndIsFramedInThePicture) {
    const test::TempFolder folder;
    const TableRow judge = test::sampleJudges()[1];
    const JudgeTable table =
        test::tableOf({std::vector<std::u16string>(judge.begin() + 1, judge.end())});
    CheckInDesk desk(table, folder.file("liste.csv.anwesenheit.csv"));
    desk.openJournal();
    desk.setSession({1, u"01.02.2027", u"09:00", u""});
    std::vector<CheckInOutcome> outcomes;

    Kameraeingabe input(cameras, nullptr, [&](const QVideoFrame&) { return now; });
    QObject::connect(&input, &Kameraeingabe::codeGelesen, [&](const QString& line) {
        outcomes.push_back(desk.scan(line.toStdU16String()).outcome);
    });
    input.resize(480, 400);
    input.show();
    choose(input, 1);
    ASSERT_NE(cameras.opened, nullptr);

    const QPoint codeAt(200, 120);
    const QImage code = test::labelCode(judge, 3);
    const QImage scene = test::cameraScene(code, QSize(640, 480), codeAt);
    const QImage away = test::emptyScene(QSize(640, 480));
    const auto show = [&](const QImage& frame, int at, bool framed) {
        now = milliseconds(at);
        cameras.opened->sink()->setVideoFrame(
            test::videoFrameOf(frame, QVideoFrameFormat::Format_YUYV));
        // The worker has read this frame once the picture's frame says what it found.
        return QTest::qWaitFor([&] { return picture(input)->rahmen().isEmpty() != framed; }, 5000);
    };
    // Held up, wobbling out of the picture for a moment now and then.
    for (const int at : {0, 400, 800, 1200, 1600, 2000}) {
        ASSERT_TRUE(show(scene, at, true));
        if (at != 2000) {
            ASSERT_TRUE(show(away, at + 200, false));
        }
    }
    EXPECT_EQ(outcomes, std::vector<CheckInOutcome>{CheckInOutcome::CheckedIn});

    // The live picture shows the frame, and the frame lies around the code.
    EXPECT_FALSE(picture(input)->bild().isNull());
    const QRectF framed = picture(input)->rahmen().boundingRect();
    EXPECT_TRUE(QRectF(codeAt, code.size()).adjusted(-2, -2, 2, 2).contains(framed))
        << framed.x() << "," << framed.y() << " " << framed.width() << "x" << framed.height();
    EXPECT_GT(framed.width(), code.width() / 2);
}

TEST_F(CameraInput, ACameraThatCannotBeReadSaysWhyAndStops) {
    for (const CameraFault fault : {CameraFault::InUse, CameraFault::Failed}) {
        Kameraeingabe input(cameras);
        QSignalSpy sentences(&input, &Kameraeingabe::hinweisGeaendert);
        input.show();
        choose(input, 1);
        cameras.opened->fail(fault);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sentence(input)->isVisible(); }, 5000));
        EXPECT_EQ(sentence(input)->text(), cameraFaultText(fault));
        EXPECT_EQ(input.hinweis(), cameraFaultText(fault));
        ASSERT_FALSE(sentences.isEmpty());
        EXPECT_EQ(sentences.last()[0].toString(), cameraFaultText(fault));
        EXPECT_FALSE(picture(input)->isVisible());

        // Chosen again, the camera is tried again and the sentence goes.
        choose(input, 1);
        EXPECT_TRUE(cameras.opened->running);
        EXPECT_FALSE(sentence(input)->isVisible());
        EXPECT_EQ(sentences.last()[0].toString(), QString());
    }
}

TEST_F(CameraInput, TheChoiceIsKeptAndAMissingCameraSaysSo) {
    {
        Kameraeingabe input(cameras);
        choose(input, 2);
    }
    {
        Kameraeingabe input(cameras);
        EXPECT_EQ(input.gewaehlteKamera(), "usb-2");
        EXPECT_EQ(choice(input)->currentIndex(), 2);
        ASSERT_NE(cameras.opened, nullptr);
        EXPECT_TRUE(cameras.opened->running);
    }
    cameras.opened = nullptr;
    cameras.list.pop_back();
    {
        Kameraeingabe input(cameras);
        input.show();
        EXPECT_EQ(cameras.opened, nullptr);
        EXPECT_EQ(choice(input)->currentIndex(), 0);
        EXPECT_TRUE(sentence(input)->isVisible());
        EXPECT_EQ(sentence(input)->text(), cameraFaultText(CameraFault::Missing));
    }
    // Plugged in again, it is the choice again.
    cameras.list.push_back({"usb-2", QStringLiteral("Dokumentenkamera")});
    Kameraeingabe input(cameras);
    EXPECT_EQ(input.gewaehlteKamera(), "usb-2");
}

TEST(CameraStation, TheCameraANameStandsFor) {
    const std::vector<CameraInfo> cameras = {{"usb-1", QStringLiteral("HD Webcam")},
                                             {"usb-2", QStringLiteral("Dokumentenkamera")},
                                             {"usb-3", QStringLiteral("HD Webcam C270")}};
    const std::pair<const char*, const char*> cases[] = {
        {"", "usb-1"},          {"usb-3", "usb-3"},
        {"HD Webcam", "usb-1"}, {"HD Webcam C270", "usb-3"},
        {"c270", "usb-3"},      {"DOKUMENT", "usb-2"},
        {"Beamer", nullptr},
    };
    for (const auto& [name, id] : cases) {
        const std::optional<CameraInfo> found = findCamera(cameras, QString::fromUtf8(name));
        if (id == nullptr) {
            EXPECT_FALSE(found) << name;
        } else {
            ASSERT_TRUE(found) << name;
            EXPECT_EQ(found->id, QByteArray(id)) << name;
        }
    }
    EXPECT_FALSE(findCamera({}, QString()));
}

// The station without a window reads its camera until the camera fails, and tells the scans.
TEST_F(CameraInput, TheStationWithoutAWindowReadsUntilTheCameraStops) {
    const TableRow judge = test::sampleJudges()[2];
    const QImage scene =
        test::cameraScene(test::labelCode(judge, 3), QSize(640, 480), QPoint(80, 60));
    QStringList lines;
    int shown = 0;
    // A frame every few milliseconds, half a second apart by the station's clock; once a code
    // was told, the camera fails.
    QTimer camera;
    QObject::connect(&camera, &QTimer::timeout, [&] {
        if (cameras.opened == nullptr) {
            return;
        }
        if (shown >= 6 && !lines.isEmpty()) {
            cameras.opened->fail(CameraFault::Failed);
            return;
        }
        now = milliseconds(500 * shown++);
        cameras.opened->sink()->setVideoFrame(
            test::videoFrameOf(scene, QVideoFrameFormat::Format_NV12));
    });
    camera.start(20);
    const std::optional<CameraFault> stopped = readCameraCodes(
        cameras, QStringLiteral("dokument"), [&](const QString& line) { lines << line; },
        [&](const QVideoFrame&) { return now; });
    EXPECT_EQ(stopped, CameraFault::Failed);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toStdU16String(), test::labelText(judge));

    EXPECT_EQ(readCameraCodes(cameras, QStringLiteral("Beamer"), [](const QString&) {}),
              CameraFault::Missing);
}

} // namespace
} // namespace jurix
