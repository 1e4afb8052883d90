#include "AttendanceFixture.h"

#include "planwindow/Einsatzplanhalter.h"
#include "planwindow/TEinsatzplan.h"

#include <QSpinBox>

namespace jurix::test {
namespace {

// F11 opens the plan beside the check-in over the plan it shares, showing the station's
// session; F11 again, also from the plan window, brings the same window forward.
TEST_F(AttendanceWindowTest, F11OpensTheSharedPlanInTheStationsSession) {
    Einsatzplanhalter plans(m_files);
    TAnwesenheit& window = open(Afternoon);
    window.teileEinsatzplan(plans);
    EXPECT_TRUE(child<QPushButton>("SchalterEinsatzplan")->toolTip().contains("F11"));

    QTest::keyClick(input(), Qt::Key_F11);
    TEinsatzplan* plan = plans.fenster();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->parentWidget(), &window);
    EXPECT_TRUE(plan->isVisible());
    EXPECT_EQ(plan->findChild<QSpinBox*>("Abschnitt")->value(), 2);
    EXPECT_EQ(plans.plan(m_editor.table(), listPath()).session().number, 2);

    QTest::keyClick(plan, Qt::Key_F11);
    window.activateWindow();
    QTest::keyClick(input(), Qt::Key_F11);
    EXPECT_EQ(plans.fenster(), plan);
    EXPECT_EQ(window.findChildren<TEinsatzplan*>().size(), 1);
    // The window goes before the plan it shows, as the main window's plan outlives it.
    m_window.reset();
}

} // namespace
} // namespace jurix::test
