#include "AttendanceFixture.h"

#include "FramePacking.h"
#include "LabelPictures.h"

#include <QVideoSink>

namespace jurix::test {
namespace {

class CameraCheckInTest : public AttendanceWindowTest {
protected:
    QComboBox* choice() { return child<QComboBox>("Eingabewahl"); }
    void chooseCamera(int entry) {
        choice()->setCurrentIndex(entry);
        emit choice()->activated(entry);
        ASSERT_NE(m_cameras.opened, nullptr);
    }
    // The label of the table's row held up before the camera; true once the worker has read the
    // frame and the check-in has answered.
    void holdUp(int row, const std::function<bool()>& answered) {
        const QImage scene =
            cameraScene(labelCode(m_editor.table().row(row), 3), QSize(640, 480), QPoint(200, 120));
        m_cameras.opened->sink()->setVideoFrame(
            videoFrameOf(scene, QVideoFrameFormat::Format_YUYV));
        EXPECT_TRUE(QTest::qWaitFor(answered, 5000));
    }
};

// A label held up before the camera checks its judge in once, as a scan would, and leaves a
// half-typed name in the input line alone.
TEST_F(CameraCheckInTest, ALabelHeldUpChecksTheJudgeInOnce) {
    open();
    chooseCamera(1);
    type(input(), "hoff");
    holdUp(2, [&] { return present() == 1; });
    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_EQ(colour(), Green);
    EXPECT_TRUE(details().contains(QString::fromUtf8("Özkan, Leyla")));
    EXPECT_EQ(input()->text(), "hoff");
    // Held on: the same code within three seconds is not reported again.
    for (int frame = 0; frame < 3; ++frame) {
        holdUp(2, [] { return true; });
        QTest::qWait(50);
    }
    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_EQ(lines(readBytes(journal())).size(), 2u);
}

TEST_F(CameraCheckInTest, WithoutASessionTheCameraRecordsNothing) {
    open(std::nullopt);
    chooseCamera(1);
    holdUp(1, [&] { return headline() == QString::fromUtf8("kein Abschnitt gewählt"); });
    EXPECT_EQ(readBytes(journal()), "");
}

// A camera that fails says why in the panel, without the colour of a result; the scanner and
// the input line go on working.
TEST_F(CameraCheckInTest, AFailingCameraSaysWhyAndTheScannerWorksOn) {
    open();
    chooseCamera(2);
    m_cameras.opened->fail(CameraFault::InUse);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return details() == cameraFaultText(CameraFault::InUse); }, 5000));
    EXPECT_EQ(colour(), child<QFrame>("Anzeige")->palette().color(QPalette::Window));
    EXPECT_NE(colour(), Red);
    scan(qrPayload(m_editor.table().row(3)));
    EXPECT_EQ(headline(), "angemeldet");
}

// A camera chosen before and missing now says so as the window opens.
TEST_F(CameraCheckInTest, AKeptCameraThatIsMissingIsNamedAtTheStart) {
    open();
    chooseCamera(2);
    m_window.reset();
    m_cameras.list.pop_back();
    open();
    EXPECT_EQ(headline(), "bereit");
    EXPECT_TRUE(details().endsWith(cameraFaultText(CameraFault::Missing)))
        << details().toStdString();
    EXPECT_EQ(choice()->currentIndex(), 0);
}

} // namespace
} // namespace jurix::test
