/*
 * Checks how the program picks the files it may import and where it gets them from. The
 * free-function tests check the name test, the URL filter for dropped files, the command-line list
 * and the last-file memory behind the open and save dialogs. The window tests create their files
 * under path() first and set m_arguments before open(). The drop test sends drag-enter before
 * drop, as a real drag does, and sends no drop once enter is refused.
 */
#include "AppTestSupport.h"
#include "ModalDialog.h"

#include "app/Dateiwahl.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTextEdit>

namespace jurix::test {
namespace {

// The extension decides, in any case; only the last one counts, so "liste.csv.pdf" and
// "meldung.zip.part" fail, and a bare "csv" with no dot fails too.
TEST(Dateiwahl, TheWindowImportsJudgeFilesOnly) {
    EXPECT_TRUE(istEinlesbareDatei("/tmp/kampfrichter.csv"));
    EXPECT_TRUE(istEinlesbareDatei("LISTE.CSV"));
    EXPECT_TRUE(istEinlesbareDatei("meldung.dsv7"));
    EXPECT_TRUE(istEinlesbareDatei("Meldung.LXF"));
    EXPECT_TRUE(istEinlesbareDatei("meldung.lef"));
    // Lenex files handed out under plain names.
    EXPECT_TRUE(istEinlesbareDatei("/tmp/Meldeergebnis.xml"));
    EXPECT_TRUE(istEinlesbareDatei("MELDUNG.ZIP"));
    EXPECT_FALSE(istEinlesbareDatei("liste.txt"));
    EXPECT_FALSE(istEinlesbareDatei("csv"));
    EXPECT_FALSE(istEinlesbareDatei("liste.csv.pdf"));
    EXPECT_FALSE(istEinlesbareDatei("xml"));
    EXPECT_FALSE(istEinlesbareDatei("meldung.zip.part"));
    // Only local files with a readable name remain, in their order: the https URL is dropped
    // although it ends in .csv, and "vier.Csv" passes despite its case.
    EXPECT_EQ(
        einlesbareDateien({QUrl::fromLocalFile("/a/eins.csv"), QUrl("https://example.org/zwei.csv"),
                           QUrl::fromLocalFile("/a/drei.txt"), QUrl::fromLocalFile("/b/vier.Csv")}),
        QStringList({"/a/eins.csv", "/b/vier.Csv"}));
}

TEST(Dateiwahl, TheCommandLineNamesFilesAfterTheOptions) {
    const QString here = QDir::currentPath();
    // Relative names become absolute against the current folder. The first "--" ends the options
    // and is dropped, so "-b.csv" is a file; the second "--" is then an ordinary name, "here/--".
    EXPECT_EQ(startDateien({"a.csv", "--", "-b.csv", "--", "/x/c.lxf"}),
              QStringList({here + "/a.csv", here + "/-b.csv", here + "/--", "/x/c.lxf"}));
    EXPECT_EQ(startDateien({}), QStringList());
}

TEST(Dateiwahl, TheDialogsFollowTheFileLastOpenedOrSaved) {
    // With nothing remembered, the folder is empty and the save proposal is a bare default name;
    // after merke(), both follow the remembered file.
    LetzteDatei letzte;
    EXPECT_EQ(letzte.ordner(), QString());
    EXPECT_EQ(letzte.speichernVorschlag(), "Jurix-QR-Codes.csv");
    letzte.merke("/daten/wettkampf/kampfrichter.csv");
    EXPECT_EQ(letzte.ordner(), "/daten/wettkampf");
    EXPECT_EQ(letzte.speichernVorschlag(), "/daten/wettkampf/kampfrichter.csv");
}

TEST_F(MainWindowTest, FilesNamedOnTheCommandLineAreImportedInTheirOrder) {
    ASSERT_TRUE(QDir().mkdir(path("Meldungen")));
    writeFile(path("Meldungen/eins.csv"), "Acar;Deniz\nAdam;Ida\n");
    writeFile(path("zwei.csv"), "Brandt;Eva\n");
    writeFile(path("Meldungen/drei.csv"), "Claus;Carla\n");
    // Relative to the folder the program started in; a missing file is reported and the
    // others still come in.
    m_arguments = {"Meldungen/eins.csv", "fehlt.csv", "zwei.csv"};
    TQRDruck& window = open();
    // QTRY_COMPARE waits for the import. Its three rows come from eins.csv (two) and zwei.csv
    // (one) in argument order, and the missing file costs one error.
    QTRY_COMPARE(grid().model()->rowCount(), 3);
    EXPECT_EQ(cell(1, 1), u"Acar");
    EXPECT_EQ(cell(1, 2), u"Adam");
    EXPECT_EQ(cell(1, 3), u"Brandt");
    EXPECT_EQ(m_dialogs.errors,
              std::vector<QString>({"Datei nicht gefunden\n" + path("fehlt.csv")}));
    EXPECT_TRUE(window.isVisible());

    // The dialogs start at the file last opened; the import button reads as the command line.
    m_dialogs.openAnswers = {path("Meldungen/drei.csv")};
    click("SchalterDatei");
    EXPECT_EQ(grid().model()->rowCount(), 4);
    m_dialogs.saveAnswers = {Cancel};
    click("SchalterSpeichern");
    // The open dialog started in zwei.csv's folder, the last file read before the click; the save
    // proposal already follows drei.csv.
    EXPECT_EQ(m_dialogs.openFolders, std::vector<QString>({QFileInfo(path("zwei.csv")).path()}));
    EXPECT_EQ(m_dialogs.saveProposals,
              std::vector<QString>({QFileInfo(path("Meldungen/drei.csv")).absoluteFilePath()}));
}

TEST_F(MainWindowTest, ACsvFileDroppedOnTheWindowIsImportedAndRepeatedJudgesAreNamed) {
    TQRDruck& window = open();
    writeFile(path("judges.csv"), Judges);
    writeFile(path("notes.txt"), "nothing for the table");
    // Returns false without dropping when drag-enter is refused; processEvents() lets the import
    // run before the caller checks the table.
    const auto drop = [&](const QStringList& files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files) {
            urls << QUrl::fromLocalFile(path(file));
        }
        data.setUrls(urls);
        const QPoint where = window.rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        QApplication::processEvents();
        return true;
    };

    EXPECT_FALSE(drop({"notes.txt"}));
    EXPECT_EQ(grid().model()->rowCount(), 1);
    // The text file in the mix is ignored; five rows, not six, because the blank start row does
    // not stay.
    ASSERT_TRUE(drop({"notes.txt", "judges.csv"}));
    QTRY_COMPARE(grid().model()->rowCount(), 5);
    EXPECT_EQ(cell(1, 1), u"Brandstätter");

    // The same file again: appended all the same, with one warning that names the rows.
    whileShown([&] { drop({"judges.csv"}); },
               [](THinweis& dialog) {
                   EXPECT_EQ(dialog.windowTitle(), "Warnung");
                   EXPECT_TRUE(dialog.findChild<QTextEdit*>("Textfeld")
                                   ->toPlainText()
                                   .endsWith("Diese Kampfrichter stehen schon in der Liste: "
                                             "Zeile 6, 7, 8, 9, 10"));
                   jurix::test::press(dialog, Qt::Key_Return);
               });
    EXPECT_EQ(grid().model()->rowCount(), 10);
}

} // namespace
} // namespace jurix::test
