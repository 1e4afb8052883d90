#include "AttendanceFixture.h"

#include "gestellung/TKampfrichtergestellung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace jurix::test {
namespace {

// Keys as the system delivers them: to the active window, each stamped with the moment it was
// pressed, which need not be now.
class Keyboard {
public:
    explicit Keyboard(std::uint64_t start) : m_time(start) {}

    // Each character `step` milliseconds after the one before.
    void type(const QString& text, std::uint64_t step) {
        for (const QChar c : text) {
            m_time += step;
            const int key = c.isLetter() ? int{c.toUpper().unicode()} : int{Qt::Key_unknown};
            send(QEvent::KeyPress, key, QString(c));
            send(QEvent::KeyRelease, key, QString(c));
        }
    }
    void enter(std::uint64_t step) {
        m_time += step;
        send(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
        send(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    }
    void scan(const std::u16string& code) {
        type(QString::fromStdU16String(code), 3);
        enter(3);
    }

private:
    void send(QEvent::Type type, int key, const QString& text) {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(m_time);
        QCoreApplication::sendEvent(window, &event);
    }

    std::uint64_t m_time;
};

using ScannerEverywhereTest = AttendanceWindowTest;

// The account window has the keyboard; a scan typed there checks the judge in at once, presses
// none of its buttons and leaves the keyboard where it was.
TEST_F(ScannerEverywhereTest, AScanIntoTheAccountWindowChecksTheJudgeIn) {
    open();
    QTest::keyClick(input(), Qt::Key_F10);
    TKampfrichtergestellung* account = m_window->gestellung();
    ASSERT_NE(account, nullptr);
    account->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(account));
    // Where a scan's first blank once pressed the button and the rest became a file name.
    auto* report = account->findChild<QPushButton*>("SchalterBericht");
    ASSERT_NE(report, nullptr);
    report->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == report; }));
    // A file dialog that comes all the same is closed, so that it fails the test instead of
    // hanging it.
    bool dialogShown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    watch.start();

    Keyboard keyboard(1000000);
    keyboard.scan(qrPayload(m_editor.table().row(2)));
    QTest::qWait(20);
    watch.stop();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_TRUE(details().contains(QString::fromUtf8("Özkan, Leyla")));
    EXPECT_EQ(present(), 1);
    EXPECT_EQ(QApplication::focusWidget(), report);
    EXPECT_TRUE(account->isActiveWindow());
}

// A half-typed name stays in the input line while a scan checks another judge in; what a person
// types reaches the line, and so does a shop's bar code from a scanner.
TEST_F(ScannerEverywhereTest, ThePersonsKeysGoOnAndTheScannersLineIsTheCheckIns) {
    open();
    Keyboard keyboard(5000000);
    keyboard.type(QStringLiteral("hof"), 180);
    EXPECT_TRUE(QTest::qWaitFor([&] { return input()->text() == "hof"; }));
    EXPECT_TRUE(child<QListWidget>("Vorschlaege")->isVisible());

    keyboard.scan(qrPayload(m_editor.table().row(1)));
    EXPECT_EQ(headline(), "angemeldet");
    EXPECT_TRUE(details().contains(QString::fromUtf8("Brandstätter, Jürgen")));
    EXPECT_EQ(input()->text(), "hof");

    // Enter takes the one judge the name offers.
    keyboard.enter(400);
    EXPECT_TRUE(details().contains("Hoffmann, Greta"));
    EXPECT_EQ(present(), 2);

    keyboard.type(QStringLiteral("4006381333931"), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return input()->text() == "4006381333931"; }));
    keyboard.enter(3);
    EXPECT_EQ(headline(), "kein Kampfrichter-Code");
    EXPECT_TRUE(details().contains("4006381333931"));
}

} // namespace
} // namespace jurix::test
