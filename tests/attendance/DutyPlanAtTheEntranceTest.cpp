#include "AppTestSupport.h"

#include "attendance/TAnwesenheit.h"
#include "planwindow/TEinsatzplan.h"
#include "printing/QrPayload.h"

#include <QLabel>
#include <QTableWidget>

namespace jurix::test {
namespace {

// Greta holds ST and AW, Ida only AW.
const char* const TwoJudges = "Hoffmann;Greta;SV Blautal;4711;KR-33;ja;ja;ja;nein;ja;W;\r\n"
                              "Adam;Ida;SV Blautal;4711;KR-34;nein;nein;ja;nein;nein;W;\r\n";
const char* const Positions = "Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\r\n"
                              "Starter;1;0;ST;STA\r\n"
                              "Auswerter;1;0;AW;OTH\r\n";

// The plan the main window holds is the one "Anwesenheit" shows and hands its check-ins: the
// plan's window opened there by its button proposes from them, the open positions follow at once,
// and a judge checked in reads where he sits.
TEST_F(MainWindowTest, TheCheckInSharesTheDutyPlan) {
    writeFile(path("liste.csv"), TwoJudges);
    writeFile(path("liste.csv.einsatzplan-vorlage.csv"), Positions);
    open();
    m_dialogs.openAnswers = {path("liste.csv")};
    click("SchalterDatei");
    const QString greta = QString::fromStdU16String(qrPayload(m_window->tabelle().table().row(1)));
    // Opened from the main window first: the check-in, opened by F9 in the plan's window, takes
    // over the same plan, and that window makes way for one beside the check-in.
    click("SchalterEinsatzplan");
    auto* first = m_window->findChild<TEinsatzplan*>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));

    whileModal<TAnwesenheit>(
        [&] { QTest::keyClick(first, Qt::Key_F9); },
        [&](TAnwesenheit& anwesenheit) {
            const auto panel = [&](const char* name) {
                return anwesenheit.findChild<QLabel*>(name)->text();
            };
            auto* open = anwesenheit.findChild<QLabel*>("OffenePositionen");
            ASSERT_NE(open, nullptr);
            anwesenheit.waehleAbschnitt({1, u"17.12.2026", u"09:00", u""});
            EXPECT_EQ(open->text(), "offen: 1 Starter, 1 Auswerter");
            anwesenheit.ScanAngekommen(greta);
            EXPECT_EQ(panel("AnzeigeKopf"), "angemeldet");
            EXPECT_FALSE(panel("AnzeigeText").contains("Einsatz"));

            QTest::mouseClick(anwesenheit.findChild<QPushButton*>("SchalterEinsatzplan"),
                              Qt::LeftButton);
            auto* plan = anwesenheit.findChild<TEinsatzplan*>();
            ASSERT_NE(plan, nullptr);
            ASSERT_TRUE(plan->isVisible());
            // Only Greta is checked in: she is proposed as the starter, the Auswerter stays open.
            QTest::mouseClick(plan->findChild<QPushButton*>("SchalterVorschlag"), Qt::LeftButton);
            auto* rows = plan->findChild<QTableWidget*>("Positionen");
            EXPECT_EQ(rows->item(0, 2)->text(), "Hoffmann, Greta");
            EXPECT_EQ(rows->item(0, 4)->text(), "ja");
            EXPECT_EQ(open->text(), "offen: 1 Auswerter");

            anwesenheit.ScanAngekommen(greta);
            EXPECT_TRUE(panel("AnzeigeKopf").startsWith("schon angemeldet"));
            EXPECT_TRUE(panel("AnzeigeText").endsWith("\nEinsatz: Starter"))
                << panel("AnzeigeText").toStdString();
            anwesenheit.accept();
        });
    // The plan window went with the check-in window; the main window opens it again.
    click("SchalterEinsatzplan");
    TEinsatzplan* plan = nullptr;
    for (auto* shown : m_window->findChildren<TEinsatzplan*>()) {
        plan = shown->isVisible() ? shown : plan;
    }
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->findChild<QTableWidget*>("Positionen")->item(0, 2)->text(), "Hoffmann, Greta");
}

} // namespace
} // namespace jurix::test
