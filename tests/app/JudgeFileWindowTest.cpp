// The window's import of the federations' judge files: the same button, chosen by the file's
// kind, with the one warning about what is still to fill in, and a refusal that changes nothing.
#include "AppTestSupport.h"
#include "ModalDialog.h"

#include <QTextEdit>

namespace jurix::test {
namespace {

const QString Fixtures = QString::fromUtf8(JURIX_FIXTURES);

class JudgeFileWindowTest : public MainWindowTest {
protected:
    // Clicks "csv-Datei einlesen" for the file and returns the title and text of the one
    // message shown (the dialog centres its lines with blank ones).
    std::string importShowingMessage(const QString& file) {
        m_dialogs.openAnswers = {file};
        QString text;
        int shown = 0;
        whileShown([&] { click("SchalterDatei"); },
                   [&](THinweis& dialog) {
                       ++shown;
                       text = dialog.windowTitle() + "|" +
                              dialog.findChild<QTextEdit*>("Textfeld")->toPlainText().trimmed();
                       jurix::test::press(dialog, Qt::Key_Return);
                   });
        EXPECT_EQ(shown, 1);
        return text.toStdString();
    }
};

TEST_F(JudgeFileWindowTest, ImportsAClubsEntryListAndAZippedLenexFile) {
    TQRDruck& window = open();
    const std::string dsv = importShowingMessage(Fixtures + "/meldung_verein.dsv7");
    EXPECT_TRUE(dsv.starts_with("Warnung|")) << dsv;
    EXPECT_NE(dsv.find("Die Lizenz-Nr fehlt: Zeile 1, 2, 3, 4, 5, 6"), std::string::npos) << dsv;
    ASSERT_EQ(grid().model()->rowCount(), 6);
    EXPECT_EQ(cell(col::Familienname, 1), u"Brandstätter");
    EXPECT_EQ(cell(col::SCH, 1), u"ja");
    EXPECT_EQ(cell(col::MWD, 1), u"");

    importShowingMessage(Fixtures + "/meldung.lxf");
    ASSERT_EQ(grid().model()->rowCount(), 12);
    EXPECT_EQ(cell(col::Familienname, 8), u"van den Berg");
    EXPECT_EQ(cell(col::LizenzNr, 8), u"KR-2019-0433");
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(m_dialogs.errors.empty());
}

// The window's one warning is the command-line tool's: every gap of the file at once.
TEST_F(JudgeFileWindowTest, AFileWithEveryGapIsWarnedAboutAsTheCommandLineToolWarns) {
    open();
    QFile expected(Fixtures + "/erwartet/luecken.warnung");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(importShowingMessage(Fixtures + "/luecken.dsv7"),
              "Warnung|" + QString::fromUtf8(expected.readAll()).trimmed().toStdString());
    EXPECT_EQ(grid().model()->rowCount(), 6);
}

TEST_F(JudgeFileWindowTest, ARefusedFileIsExplainedAndChangesNothing) {
    TQRDruck& window = open();
    writeFile(path("judges.csv"), Judges);
    m_dialogs.openAnswers = {path("judges.csv")};
    click("SchalterDatei");
    window.tabelle().table().appendNewRow(); // a blank row the next import would remove
    const JudgeTable before = window.tabelle().table();

    EXPECT_EQ(importShowingMessage(Fixtures + "/wettkampfdefinition.dsv7"),
              "Fehler|Die Datei ist eine DSV-Wettkampfdefinitionsliste (Format 7): Sie beschreibt "
              "die Wettkämpfe einer Veranstaltung und nennt keine Kampfrichter.");
    EXPECT_EQ(importShowingMessage(Fixtures + "/kaputt.lef"),
              "Fehler|Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile 9.");
    ASSERT_EQ(window.tabelle().table().rowCount(), before.rowCount());
    for (int row = 1; row <= before.dataRowCount(); ++row) {
        EXPECT_EQ(window.tabelle().table().row(row), before.row(row));
    }
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(m_dialogs.errors.empty());
}

} // namespace
} // namespace jurix::test
