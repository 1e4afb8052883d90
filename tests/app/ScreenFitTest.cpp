#include "AppTestSupport.h"
#include "ModalDialog.h"

#include "attendance/TAnwesenheit.h"
#include "calibration/TStartkartenSetup.h"
#include "messages/ZeigeHinweis.h"
#include "scaling/WindowPlacement.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <map>
#include <ranges>
#include <string>

namespace jurix::test {
namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name.toStdString();
    return QGuiApplication::primaryScreen();
}

QSize dialogSize(int designWidth, int designHeight, ScaleFactor factor) {
    return {scaleWindowLength(designWidth, factor), scaleWindowLength(designHeight, factor)};
}

// Whether the window, its frame included, lies on the free area of its screen.
// A window manager frames a window some moments after it appeared; the window then takes its
// place once more, which is waited for.
void expectOnScreen(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const bool onScreen =
        QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 12000);
    const QRect outer = window.frameGeometry();
    EXPECT_TRUE(onScreen) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                          << outer.height();
}

TEST_F(MainWindowTest, TheWindowFitsEveryScreenAndKeepsTheDesignSizeWhereItCan) {
    const struct {
        const char* screen;
        bool designSize;
    } cases[] = {
        {"Bildschirm 1920x1080", true},
        {"Bildschirm 1280x800", false},
        {"Bildschirm 1024x768", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        m_window.reset();
        TQRDruck& window = open(screenNamed(QString::fromLatin1(c.screen)));
        const ScaleFactor factor = window.faktor();
        const QRect area = window.screen()->availableGeometry();
        const QRect outer = window.frameGeometry();
        expectOnScreen(window);
        EXPECT_LE(std::abs(outer.center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(outer.center().y() - area.center().y()), 1);
        if (c.designSize) {
            EXPECT_EQ(factor, DesignScale);
            EXPECT_EQ(window.size(), QSize(1323, 726));
        } else {
            // As large as the screen's width allows, never larger.
            EXPECT_LT(factor, DesignScale);
            EXPECT_EQ(outer.width(), area.width());
        }
        EXPECT_EQ(window.minimumSize(), window.size());
        // Texts shrink with the controls; the grid follows the window's font.
        EXPECT_EQ(window.font().pointSize(), scaleWindowFontSize(8, factor));
        EXPECT_EQ(QFontInfo(grid().font()).pointSize(), window.font().pointSize());
        EXPECT_EQ(grid().geometry(),
                  QRect(scaleControlLength(8, factor), scaleControlLength(8, factor),
                        scaleControlLength(811, factor), scaleControlLength(229, factor)));

        // The message dialog grows by the same factor and lies on the screen as well.
        whileShown(
            [] {
                ZeigeHinweis(std::u16string(u"Test"), 1, 1, TSchalterKind::OK,
                             TSchalterKind::Custom, TSchalterKind::Custom, TSchalterKind::Custom,
                             'I');
            },
            [&](THinweis& dialog) {
                EXPECT_EQ(dialog.size(), dialogSize(404, 200, factor));
                expectOnScreen(dialog);
                jurix::test::press(dialog, Qt::Key_Return);
            });
    }

    // So does the setup dialog, here on the smallest screen.
    whileModal<TStartkartenSetup>([&] { click("Schalter_kalibrieren"); },
                                  [&](TStartkartenSetup& setup) {
                                      EXPECT_EQ(setup.size(),
                                                dialogSize(317, 342, m_window->faktor()));
                                      expectOnScreen(setup);
                                      setup.reject();
                                  });
}

// A window manager frames the window only after it appeared, and the window then scales once
// more: from its design again, so that nothing grows twice.
TEST_F(MainWindowTest, ScalingAgainGivesTheSameWindow) {
    TQRDruck& window = open(screenNamed(QStringLiteral("Bildschirm 1280x800")));
    const auto state = [&] {
        std::vector<std::string> seen;
        for (const char* name : {"Label2", "DummyMemo1", "StringGrid1", "SchalterDatei",
                                 "Spin_Start_Nr", "L_Etikettenformat"}) {
            const auto* control = child<QWidget>(name);
            const QRect r = control->geometry();
            seen.push_back(std::string(name) + " " + std::to_string(r.x()) + "," +
                           std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                           std::to_string(r.height()) + " " +
                           std::to_string(control->font().pointSize()));
        }
        seen.push_back("Zeilen " + std::to_string(grid().defaultRowHeight()));
        seen.push_back("Fenster " + std::to_string(window.width()) + "x" +
                       std::to_string(window.height()));
        return seen;
    };
    const std::vector<std::string> first = state();
    window.Scalieren();
    EXPECT_EQ(state(), first);
}

TEST_F(MainWindowTest, ResizingGivesTheGridTheSpaceAndKeepsTheControlsBelowItInPlace) {
    TQRDruck& window = open();
    const QSize design = window.size();
    const char* const names[] = {"StringGrid1",       "Label2",         "SchalterDatei",
                                 "SchalterSortieren", "ZeileEinfuegen", "GruppeDrucker",
                                 "GroupBox1",         "SchalterOK"};
    std::map<std::string, QRect> before;
    for (const char* name : names) {
        before[name] = child<QWidget>(name)->geometry();
    }

    window.resize(design + QSize(200, 100));
    QApplication::processEvents();
    ASSERT_EQ(window.size(), design + QSize(200, 100));
    // The grid takes all of it; below it, the left side stays left, the middle stays in the
    // middle, the right side stays right, all at the same distance from the grid's lower edge.
    const std::map<std::string, QRect> expected = {
        {"StringGrid1", before["StringGrid1"].adjusted(0, 0, 200, 100)},
        {"Label2", before["Label2"].translated(200, 100)},
        {"SchalterDatei", before["SchalterDatei"].translated(0, 100)},
        {"SchalterSortieren", before["SchalterSortieren"].translated(100, 100)},
        {"ZeileEinfuegen", before["ZeileEinfuegen"].translated(200, 100)},
        {"GruppeDrucker", before["GruppeDrucker"].translated(0, 100)},
        {"GroupBox1", before["GroupBox1"].translated(200, 100)},
        // Inside its group, which moved.
        {"SchalterOK", before["SchalterOK"]},
    };
    for (const auto& [name, rect] : expected) {
        EXPECT_EQ(child<QWidget>(name.c_str())->geometry(), rect) << name;
    }

    // Never smaller than the scaled design.
    window.resize(design - QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(window.size(), design);
    EXPECT_EQ(grid().geometry(), before["StringGrid1"]);
}

WindowRect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// "Anwesenheit", opened by its key, takes the main window's factor where the screen has room
// and shrinks where it has not: its frame lies on the screen, centred on the main window as far
// as the screen allows, its fonts follow the factor, and no control asks for more room than the
// window was given.
TEST_F(MainWindowTest, TheCheckInWindowOpensByItsKeyAndFitsEveryScreen) {
    writeFile(path("liste.csv"), Judges);
    const struct {
        const char* screen;
        bool designSize;
    } cases[] = {
        {"Bildschirm 1920x1080", true},
        {"Bildschirm 1366x768", false},
        {"Bildschirm 1024x768", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        m_window.reset();
        TQRDruck& window = open(screenNamed(QString::fromLatin1(c.screen)));
        m_dialogs.openAnswers = {path("liste.csv")};
        click("SchalterDatei");
        whileModal<TAnwesenheit>(
            [&] { QTest::keyClick(&window, Qt::Key_F9); },
            [&](TAnwesenheit& anwesenheit) {
                QApplication::processEvents();
                const QSize frame = anwesenheit.frameGeometry().size() - anwesenheit.size();
                const WindowFit fit = fitWindow(
                    TAnwesenheit::EntwurfBreite, TAnwesenheit::EntwurfHoehe, frame.width(),
                    frame.height(), window.faktor(), rectOf(window.screen()->availableGeometry()),
                    rectOf(window.frameGeometry()));
                expectOnScreen(anwesenheit);
                EXPECT_EQ(anwesenheit.screen(), window.screen());
                EXPECT_EQ(anwesenheit.size(), QSize(fit.width, fit.height));
                EXPECT_EQ(anwesenheit.font().pointSize(), scaleWindowFontSize(8, fit.factor));
                if (c.designSize) {
                    EXPECT_EQ(fit.factor, DesignScale);
                } else {
                    EXPECT_LT(fit.factor, DesignScale);
                }
                anwesenheit.accept();
            });
    }
}

// The size of the virtual X server's screen, as xvfb_screens.sh says it started it.
QSize realScreenSize() {
    const QStringList size = qEnvironmentVariable("JURIX_XVFB_SCREEN", "1280x800").split(u'x');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// Run by xvfb_screens.sh on virtual X servers of 1280×800, 1024×768 and 1366×768; skipped on
// the offscreen platform, where the tests above give the window their screens.
TEST_F(MainWindowTest, TheWholeWindowLiesOnARealScreen) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "needs an X server";
    }
    TQRDruck& window = open();
    QApplication::processEvents();
    const QRect area = window.screen()->availableGeometry();
    ASSERT_EQ(window.screen()->geometry().size(), realScreenSize());
    if (area.width() < 1323) {
        EXPECT_LT(window.faktor(), DesignScale);
    }
    expectOnScreen(window);
    for (const char* name : {"StringGrid1", "Label2", "ZeileLoeschen", "GroupBox1"}) {
        QWidget* control = child<QWidget>(name);
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.contains(onScreen)) << name;
    }
}

// The windows of the program's own making that stand on the screen now, the main window aside.
std::vector<QWidget*> otherWindows(const QWidget& main) {
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main && window->isVisible()) {
            windows.push_back(window);
        }
    }
    return windows;
}

// Presses `key` in the main window and waits, also while a window it opened runs modally, until
// each window named in `names` stands on the screen; hands them to `act` and closes them again.
void whileOpenedByKey(QWidget& main, Qt::Key key, const QStringList& names,
                      const std::function<void(const std::vector<QWidget*>&)>& act) {
    bool seen = false;
    const auto check = [&] {
        std::vector<QWidget*> windows;
        for (QWidget* window : otherWindows(main)) {
            if (names.contains(window->objectName())) {
                windows.push_back(window);
            }
        }
        if (seen || windows.size() != static_cast<std::size_t>(names.size())) {
            return;
        }
        seen = true;
        for (QWidget* window : windows) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
        }
        QApplication::processEvents();
        act(windows);
        // The last opened first: closing a modal window also closes what it opened.
        for (auto* window : otherWindows(main) | std::views::reverse) {
            window->close();
        }
    };
    // Without a window manager nobody hands the keyboard back once a window closed.
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, check);
    poll.start();
    QTest::keyClick(&main, key);
    // A window that is not modal comes back at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 10000)) << names.join(u' ').toStdString();
}

// On the small screens of the laptops at the entrance, each window of a meet day, opened by its
// key from the main window, lies wholly on the screen, and so does the main window.
TEST_F(MainWindowTest, TheWindowsOpenedByTheirKeysLieOnARealScreen) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "needs an X server";
    }
    writeFile(path("liste.csv"), Judges);
    TQRDruck& window = open();
    ASSERT_EQ(window.screen()->geometry().size(), realScreenSize());
    m_dialogs.openAnswers = {path("liste.csv")};
    click("SchalterDatei");
    const struct {
        Qt::Key key;
        QStringList windows;
    } cases[] = {
        {Qt::Key_F9, {"TAnwesenheit"}},
        // The account beside the check-in window, which it follows.
        {Qt::Key_F10, {"TAnwesenheit", "TKampfrichtergestellung"}},
        {Qt::Key_F11, {"TEinsatzplan"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows.join(u' ').toStdString());
        whileOpenedByKey(window, c.key, c.windows, [&](const std::vector<QWidget*>& opened) {
            for (const QWidget* shown : opened) {
                SCOPED_TRACE(shown->objectName().toStdString());
                EXPECT_EQ(shown->screen(), window.screen());
                expectOnScreen(*shown);
            }
        });
        expectOnScreen(window);
    }
}

} // namespace
} // namespace jurix::test
