#include "AppTestSupport.h"

#include "planwindow/TEinsatzplan.h"
#include "scaling/WindowPlacement.h"

#include <QGuiApplication>

namespace jurix::test {
namespace {

const char* const Judges2 = "Hoffmann;Greta;SV Blautal;4711;KR-33;ja;ja;ja;nein;ja;W;\r\n";

std::vector<TEinsatzplan*> planWindows() {
    std::vector<TEinsatzplan*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* plan = qobject_cast<TEinsatzplan*>(window);
            plan != nullptr && plan->isVisible()) {
            found.push_back(plan);
        }
    }
    return found;
}

TEST_F(MainWindowTest, EinsatzplanTakesFreeRoomAndComesLastByTab) {
    TQRDruck& window = open();
    auto* button = child<QPushButton>("SchalterEinsatzplan");
    EXPECT_EQ(button->text(), "&Einsatzplan");
    EXPECT_TRUE(button->toolTip().contains("F11"));
    for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                << other->objectName().toStdString();
        }
    }
    window.resize(window.width() + 400, window.height() + 100);
    EXPECT_LT(child<QWidget>("SchalterSortieren")->geometry().right(), button->x());
    EXPECT_LT(button->geometry().right(), child<QWidget>("ZeileEinfuegen")->x());

    // The keyboard meets every control it met before in the same order, then this one.
    QWidget* last = nullptr;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->window() == &window) {
            last = w;
        }
    }
    EXPECT_EQ(last, button);
}

// Neither the button nor F11 opens a window over a list without a file, or over a template
// that cannot be read; the user reads why.
TEST_F(MainWindowTest, EinsatzplanSaysWhyItCannotOpen) {
    open();
    click("SchalterEinsatzplan");
    press(Qt::Key_F11);
    ASSERT_EQ(m_dialogs.errors.size(), 2U);
    EXPECT_TRUE(m_dialogs.errors[0].contains("speichern Sie die Liste zuerst"));
    EXPECT_EQ(m_dialogs.errors[1], m_dialogs.errors[0]);
    EXPECT_TRUE(planWindows().empty());

    writeFile(path("liste.csv"), Judges2);
    writeFile(path("liste.csv.einsatzplan-vorlage.csv"),
              "Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\r\nStarter;eins;0;ST;STA\r\n");
    m_dialogs.openAnswers = {path("liste.csv")};
    click("SchalterDatei");
    click("SchalterEinsatzplan");
    ASSERT_EQ(m_dialogs.errors.size(), 3U);
    EXPECT_TRUE(m_dialogs.errors[2].contains("einsatzplan-vorlage.csv"));
    EXPECT_TRUE(planWindows().empty());
}

WindowRect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// F11 opens the plan beside the main window at the main window's factor where the screen has
// room, smaller where it has not, wholly on the screen; F11 and the button again, also from the
// plan window itself, bring the same window forward.
TEST_F(MainWindowTest, F11OpensOnePlanWindowThatFitsEveryScreen) {
    writeFile(path("liste.csv"), Judges2);
    for (const char* name :
         {"Bildschirm 1920x1080", "Bildschirm 1366x768", "Bildschirm 1024x768"}) {
        SCOPED_TRACE(name);
        m_window.reset();
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens()) {
            screen = s->name() == QLatin1String(name) ? s : screen;
        }
        ASSERT_NE(screen, nullptr);
        TQRDruck& window = open(screen);
        m_dialogs.openAnswers = {path("liste.csv")};
        click("SchalterDatei");
        QTest::keyClick(&window, Qt::Key_F11);
        ASSERT_EQ(planWindows().size(), 1U);
        TEinsatzplan* plan = planWindows().front();
        QApplication::processEvents();
        EXPECT_FALSE(plan->isModal());
        EXPECT_EQ(plan->screen(), window.screen());
        const QSize frame = plan->frameGeometry().size() - plan->size();
        const WindowFit fit = fitWindow(
            TEinsatzplan::EntwurfBreite, TEinsatzplan::EntwurfHoehe, frame.width(), frame.height(),
            window.faktor(), rectOf(screen->availableGeometry()), rectOf(window.frameGeometry()));
        EXPECT_EQ(plan->size(), QSize(fit.width, fit.height));
        EXPECT_TRUE(screen->availableGeometry().contains(plan->frameGeometry()));

        click("SchalterEinsatzplan");
        QTest::keyClick(plan, Qt::Key_F11);
        EXPECT_EQ(planWindows(), std::vector<TEinsatzplan*>{plan});
    }
    EXPECT_TRUE(m_dialogs.errors.empty());
}

// Run by xvfb_screens.sh on virtual X servers of the laptops' screens, where the window's
// frame is real.
TEST_F(MainWindowTest, ThePlanWindowByF11LiesOnARealScreen) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "needs an X server";
    }
    writeFile(path("liste.csv"), Judges2);
    TQRDruck& window = open();
    m_dialogs.openAnswers = {path("liste.csv")};
    click("SchalterDatei");
    QTest::keyClick(&window, Qt::Key_F11);
    ASSERT_EQ(planWindows().size(), 1U);
    TEinsatzplan* plan = planWindows().front();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(plan));
    const QRect area = plan->screen()->availableGeometry();
    // Under a window manager the window takes its place again once it is framed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(plan->frameGeometry()); }, 12000));
}

} // namespace
} // namespace jurix::test
