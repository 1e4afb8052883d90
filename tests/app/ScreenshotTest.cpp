#include "AppTestSupport.h"
#include "ModalDialog.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>

namespace jurix::test {
namespace {

// The picture of the main window in the README comes from here, on the test's screens (the
// test runs in a folder of its own, so the path is absolute). At the root, in one line:
//   JURIX_SCREENSHOT=$PWD/docs/main-window.png
//   QT_QPA_PLATFORM=offscreen:configfile=$PWD/tests/app/screens.json
//   build/bin/test_app --gtest_filter='*Screenshot*'
TEST_F(MainWindowTest, ScreenshotWithTheSampleJudges) {
    TQRDruck& window = open();
    m_dialogs.openAnswers = {QStringLiteral(JURIX_EXAMPLES "/kampfrichter.csv")};
    // The sample opens without a word: its names keep every letter, the ı of Yılmaz too. A
    // message that came all the same is closed, so that it fails the test instead of hanging it.
    bool warned = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<THinweis*>(QApplication::activeModalWidget())) {
            warned = true;
            dialog->done(1);
        }
    });
    watch.start();
    QTest::mouseClick(child<QPushButton>("SchalterDatei"), Qt::LeftButton);
    watch.stop();
    EXPECT_FALSE(warned);
    ASSERT_GT(grid().model()->rowCount(), 10);
    EXPECT_EQ(cell(1, 17), u"Yılmaz");

    const QImage bild = window.grab().toImage();
    EXPECT_EQ(bild.size(), window.size() * bild.devicePixelRatio());
    const QByteArray ziel = qgetenv("JURIX_SCREENSHOT");
    if (!ziel.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ziel)));
    }
}

} // namespace
} // namespace jurix::test
