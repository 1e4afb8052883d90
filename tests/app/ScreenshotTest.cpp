#include "AppTestSupport.h"
#include "ModalDialog.h"

#include <QImage>
#include <QPixmap>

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
    // The sample holds a name with a letter the code page lacks; its warning is answered.
    whileShown([&] { QTest::mouseClick(child<QPushButton>("SchalterDatei"), Qt::LeftButton); },
               [](THinweis& dialog) { jurix::test::press(dialog, Qt::Key_Return); });
    ASSERT_GT(grid().model()->rowCount(), 10);

    const QImage bild = window.grab().toImage();
    EXPECT_EQ(bild.size(), window.size() * bild.devicePixelRatio());
    const QByteArray ziel = qgetenv("JURIX_SCREENSHOT");
    if (!ziel.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ziel)));
    }
}

} // namespace
} // namespace jurix::test
