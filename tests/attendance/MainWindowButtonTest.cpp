/*
 * Tests the main window's "Anwesenheit" button: where it sits among the window's controls, the
 * hint it gives while no list file is open, and what happens to a judge admitted at the entrance.
 * The last test loads a list through the answered file dialog, drives the modal check-in window
 * through whileModal, and then checks the main table and its undo history.
 */
#include "AppTestSupport.h"
#include "ModalDialog.h"

#include "attendance/TAnwesenheit.h"
#include "judgefiles/JudgeFile.h"
#include "printing/QrPayload.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QUndoStack>

namespace jurix::test {
namespace {

// Stranger's row is not in TwoJudges, so his code is unknown to the loaded list and the check-in
// window offers to admit him.
const char* const TwoJudges = "Hoffmann;Greta;SV Blautal;4711;KR-33;ja;ja;ja;nein;ja;W;\r\n"
                              "Adam;Ida;SV Blautal;4711;KR-34;nein;nein;ja;nein;nein;W;\r\n";
const char* const Stranger = "Weber;Tom;SC Nordheide;5120;KR-77;ja;nein;nein;nein;nein;M;\r\n";

TEST_F(MainWindowTest, AnwesenheitTakesFreeRoomAndMovesNoControl) {
    TQRDruck& window = open();
    auto* button = child<QPushButton>("SchalterAnwesenheit");
    EXPECT_EQ(button->text(), "Anwesenheit");
    EXPECT_TRUE(button->isVisible());
    // Only direct children of the window are compared, and hidden ones are skipped.
    for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                << other->objectName().toStdString();
        }
    }
    // Between the two buttons it stands beside, also in a larger window.
    window.resize(window.width() + 400, window.height() + 100);
    // After the resize the order must still hold: the right edge of "SchalterSpeichern", then the
    // button, then the left edge of "SchalterSortieren".
    EXPECT_LT(child<QWidget>("SchalterSpeichern")->geometry().right(), button->x());
    EXPECT_LT(button->geometry().right(), child<QWidget>("SchalterSortieren")->x());
}

TEST_F(MainWindowTest, AnwesenheitWithoutAListFileSaysSaveItFirst) {
    open();
    QString message;
    // The hint's text is read before Return closes it; if no hint appears, message stays empty and
    // the last check fails.
    whileShown([&] { click("SchalterAnwesenheit"); },
               [&](THinweis& dialog) {
                   message = dialog.findChild<QTextEdit*>()->toPlainText();
                   jurix::test::press(dialog, Qt::Key_Return);
               });
    EXPECT_TRUE(message.contains("speichern Sie die Liste zuerst"));
}

TEST_F(MainWindowTest, AJudgeAdmittedAtTheEntranceIsARowToUndo) {
    writeFile(path("liste.csv"), TwoJudges);
    writeFile(path("fremd.csv"), Stranger);
    // The stranger is read into a separate editor only to build his QR payload; the main list
    // never holds him.
    TableEditor stranger;
    appendJudges(stranger, readJudgeFile(m_files, path("fremd.csv").toStdString()));
    const QString payload = QString::fromStdU16String(qrPayload(stranger.table().row(1)));

    open();
    m_dialogs.openAnswers = {path("liste.csv")};
    click("SchalterDatei");
    ASSERT_EQ(m_window->tabelle().table().dataRowCount(), 2);

    whileModal<TAnwesenheit>(
        [&] { click("SchalterAnwesenheit"); },
        [&](TAnwesenheit& anwesenheit) {
            anwesenheit.waehleAbschnitt({1, u"17.12.2026", u"09:00", u""});
            auto* input = anwesenheit.findChild<QLineEdit*>("Eingabe");
            // Typing the payload and pressing Return acts as a scan, and clicking
            // "SchalterAufnehmen" then admits the unknown judge.
            QTest::keyClicks(input, payload);
            QTest::keyClick(input, Qt::Key_Return);
            QTest::mouseClick(anwesenheit.findChild<QPushButton*>("SchalterAufnehmen"),
                              Qt::LeftButton);
            EXPECT_EQ(anwesenheit.findChild<QLabel*>("AnzeigeKopf")->text(), "angemeldet");
            anwesenheit.accept();
        });
    // Rows count from 1, so the admitted judge is row 3, after the two rows loaded from the file.
    ASSERT_EQ(m_window->tabelle().table().dataRowCount(), 3);
    EXPECT_EQ(cell(col::Familienname, 3), u"Weber");
    EXPECT_EQ(cell(col::Verein, 3), u"SC Nordheide");
    // Beside the list its journal.
    EXPECT_TRUE(QFile::exists(path("liste.csv.anwesenheit.csv")));

    // One undo removes the admitted row again.
    m_window->verlauf().undo();
    EXPECT_EQ(m_window->tabelle().table().dataRowCount(), 2);
}

} // namespace
} // namespace jurix::test
