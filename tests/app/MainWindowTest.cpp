/*
 * Drives the main window through its fixture. It covers the scaled layout at start, the offset
 * file Klebra.ini written on first activation, cell editing under the column rules and right-click
 * toggles. It also covers row insert and delete, CSV import and export with their warnings,
 * sorting, the file dialogs' settings and the help button. Each test opens the window with open(),
 * acts through clicks, typing and keys, and reads the result from the grid, the table behind it
 * and the fake dialogs and shell, which record errors, queued answers and opened paths. Several
 * tests reset m_window and open again, so every case starts from a fresh window.
 */
#include "AppTestSupport.h"
#include "ModalDialog.h"

#include "app/QtDialoge.h"
#include "printing/DruckerEintrag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolTip>

#include <fstream>

namespace jurix::test {
namespace {

using Row = std::vector<std::u16string>;

// Drops cell 0, the row-number column, so index 0 of the result is column 1. tabelle() is called
// through a const_cast because the helper takes a const window.
Row rowOf(const TQRDruck& window, int row) {
    const TableRow& cells = const_cast<TQRDruck&>(window).tabelle().table().row(row);
    return Row(cells.begin() + 1, cells.end());
}

// Eleven values for columns 1 to 11: five empty text fields, five "nein" duties and "M" in the MWD
// column.
const Row FreshRow = {u"", u"", u"", u"", u"", u"nein", u"nein", u"nein", u"nein", u"nein", u"M"};

TEST_F(MainWindowTest, StartsScaledWithOneFreshRowAndTheFocusOnEnde) {
    TQRDruck& window = open();

    EXPECT_EQ(
        window.windowTitle(),
        QString::fromUtf8("NORVELA   \u2013    QR-Codes f\u00fcr Kampfrichter      (Vers. 3)"));
    EXPECT_EQ(window.size(), QSize(1323, 726));
    EXPECT_EQ(window.font().pointSize(), 12);
    EXPECT_TRUE(window.font().bold());
    EXPECT_EQ(QFontInfo(window.font()).family(), "Liberation Sans");

    // Controls by 1024/640, rounded; the label with a font of its own scales it too.
    EXPECT_EQ(grid().geometry(), QRect(13, 13, 1298, 366));
    EXPECT_EQ(child<QWidget>("GroupBox1")->geometry(), QRect(656, 486, 590, 222));
    EXPECT_EQ(child<QWidget>("SchalterAusdruck")->geometry(), QRect(240, 102, 130, 46));
    EXPECT_EQ(child<QLabel>("Label2")->font().pointSize(), 13);
    // The label group aligned after scaling.
    EXPECT_EQ(child<QWidget>("L_Etikettenformat")->geometry(), QRect(19, 31, 400, 43));
    EXPECT_EQ(child<QWidget>("Spin_Start_Nr")->geometry(), QRect(118, 106, 78, 37));
    EXPECT_EQ(child<QWidget>("Label_Start_Nr")->geometry(), QRect(19, 103, 163, 43));
    EXPECT_EQ(child<QWidget>("CheckSeitenwechsel")->geometry(), QRect(19, 75, 379, 27));
    // Centred on the screen, which is large enough for the design's factor.
    const QRect screen = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(outer.topLeft(), QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                                      screen.y() + (screen.height() - outer.height()) / 2));

    StringGrid& g = grid();
    // Twelve widths, including column 0 for the row numbers.
    const int widths[] = {48, 224, 224, 272, 96, 115, 48, 48, 48, 48, 48, 48};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(g.colWidth(c), widths[c]) << c;
    }
    EXPECT_EQ(g.defaultRowHeight(), 25);
    // The grid draws with the window's font, cells and both headers, in rows that fit it.
    for (const QWidget* part :
         {static_cast<QWidget*>(&g), static_cast<QWidget*>(g.viewport()),
          static_cast<QWidget*>(g.horizontalHeader()), static_cast<QWidget*>(g.verticalHeader())}) {
        EXPECT_EQ(QFontInfo(part->font()).pointSize(), 12);
    }
    EXPECT_GE(g.defaultRowHeight(), g.fontMetrics().height());
    EXPECT_EQ(g.model()->headerData(8, Qt::Horizontal).toString(), "SCH");
    // The row number is padded to five characters.
    EXPECT_EQ(g.model()->headerData(0, Qt::Vertical).toString(), "    1");

    EXPECT_EQ(g.model()->rowCount(), 1);
    EXPECT_EQ(rowOf(window, 1), FreshRow);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(child<QPushButton>("ZeileEinfuegen")->text(),
              QString::fromUtf8("neue Zeile\neinfügen"));
    EXPECT_FALSE(child<QPushButton>("ZeileLoeschen")->isVisible());
    EXPECT_EQ(child<QPushButton>("SchalterDatei")->text(), "csv-Datei\neinlesen");
    EXPECT_EQ(child<QPushButton>("SchalterAusdruck")->text(), "Etiketten");
    EXPECT_EQ(child<QLabel>("L_Etikettenformat")->text(), "Etiketten-\nformat");
    // The current cell is column 1, row 1, yet the keyboard focus starts on the OK button, not on
    // the grid.
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("SchalterOK"));

    EXPECT_EQ(child<QComboBox>("Etikettenformat")->currentText(), " AVERY Zweckform 3659");
    EXPECT_EQ(child<QSpinBox>("Spin_Start_Nr")->maximum(), 12);
    EXPECT_EQ(child<QSpinBox>("Kopien")->value(), 1);
    EXPECT_FALSE(child<QSpinBox>("Kopien")->isEnabled());
    EXPECT_FALSE(child<QProgressBar>("Gauge1")->isVisible());

    // The offset file, created with its placeholder record.
    QByteArray expected("\x00\x00\x32", 3);
    expected += QByteArray(50, ' ');
    expected += QByteArray(4, '\0');
    EXPECT_EQ(readAll(path("Klebra.ini")), expected);
    EXPECT_TRUE(m_dialogs.errors.empty());
}

TEST_F(MainWindowTest, ActivatesOnceAndLeavesAnExistingOffsetFileAlone) {
    // Not a valid record: the window must leave it untouched rather than replace it.
    const QByteArray existing("not a record at all");
    writeFile(path("Klebra.ini"), existing);
    TQRDruck& window = open();
    clickCell(1, 1);
    type("Meier");
    press(Qt::Key_Return);
    QApplication::processEvents();

    // Showing a dialog and coming back activates the window again: nothing is redone.
    window.FormActivate();
    window.hide();
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(1323, 726));
    EXPECT_EQ(cell(1, 1), u"Meier");
    EXPECT_EQ(readAll(path("Klebra.ini")), existing);
}

TEST_F(MainWindowTest, AFolderWithoutWriteAccessStopsTheActivationWithTheErrorBox) {
    // The working folder vanishes, so the offset file cannot be created there.
    const QString gone = path("gone");
    ASSERT_TRUE(QDir().mkdir(gone));
    // Once the current folder is removed, Klebra.ini cannot be created relative to it.
    QDir::setCurrent(gone);
    ASSERT_TRUE(QDir().rmdir(gone));

    TQRDruck& window = open();
    ASSERT_EQ(m_dialogs.errors.size(), 1u);
    EXPECT_EQ(m_dialogs.errors[0], "Datei nicht gefunden\nKlebra.ini");
    EXPECT_EQ(window.size(), QSize(1323, 726));
    // Activation stopped before the printers were listed, but the window was still scaled.
    EXPECT_EQ(child<QComboBox>("ComboBoxDrucker")->count(), 0);
    // The row as designed: its number, but not the values of a new row.
    EXPECT_EQ(cell(0, 1), u"    1");
    // Column 6 of a new row would read "nein"; here it stays empty.
    EXPECT_EQ(cell(6, 1), u"");
}

TEST_F(MainWindowTest, LeavingACellCleansItAndRefusesWhatTheRulesRefuse) {
    // One typed value: the column, the text typed, what the cell must hold after Tab, whether Tab
    // may leave the cell, and the tooltip expected (empty for none).
    struct Case {
        int column;
        const char* typed;
        const char* stored;
        bool moves;
        const char* tooltip = "";
    };
    // The yes/no columns store ja or nein whatever is typed ("Jein" gives ja, "x" gives nein). MWD
    // upper-cases a valid letter and empties the cell on anything else. Vereins-ID keeps a refused
    // text in the cell.
    const Case cases[] = {
        {4, "12a", "12a", false, "Vereins-ID: nur Ziffern"},
        {4, "-5", "-5", false, "Vereins-ID: nur Ziffern"},
        {4, "17", "17", true},
        {4, "", "", true},
        {6, "Jein", "ja", true},
        {7, "x", "nein", true},
        {11, "w", "W", true},
        {11, "x", "", false, "MWD: M, W oder D"},
        {1, "  Meier ", "Meier", true},
        // Every letter as typed, also those Windows-1252 lacks.
        {1, " Żółć ", "Żółć", true},
        {2, "Thị Hằng", "Thị Hằng", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        // Each case gets a fresh window, so a cell refused in one case cannot block the next.
        m_window.reset();
        TQRDruck& window = open();
        clickCell(c.column, 1);
        ASSERT_EQ(grid().Col(), c.column);
        type(QString::fromUtf8(c.typed));
        // Tab writes the editor's text into the cell and asks for the next cell.
        QToolTip::hideText();
        press(Qt::Key_Tab);
        EXPECT_EQ(QString::fromStdU16String(cell(c.column, 1)), QString::fromUtf8(c.stored));
        // A refusal says at the cell what the column takes.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  QString::fromUtf8(c.tooltip));
        // From the last column Tab goes on to the first.
        const int next = c.column % 11 + 1;
        // For example, column 4 goes on to 5, and column 11 to 11 % 11 + 1 = 1.
        EXPECT_EQ(grid().Col(), c.moves ? next : c.column);
        // Either way the target is remembered, but a refused move opens no editor there.
        EXPECT_EQ(window.tabelle().view().rememberedColumn, next);
        if (!c.moves) {
            // The model index is zero-based: row 1 and column next become (0, next - 1).
            EXPECT_EQ(grid().indexWidget(grid().model()->index(0, next - 1)), nullptr);
            // Neither the mouse nor the program gets past the rules.
            clickCell(1, 1);
            EXPECT_FALSE(grid().waehleZelle(2, 1));
            EXPECT_EQ(grid().Col(), c.column);
        }
    }
}

TEST_F(MainWindowTest, RefereeSetsTheThreeDutiesBelowIt) {
    TQRDruck& window = open();
    // Typing ja into column 9 and leaving the cell turns columns 6 to 8 to ja as well; column 10
    // stays nein.
    clickCell(9, 1);
    type("ja");
    clickCell(1, 1);
    EXPECT_EQ(rowOf(window, 1),
              (Row{u"", u"", u"", u"", u"", u"ja", u"ja", u"ja", u"ja", u"nein", u"M"}));
}

TEST_F(MainWindowTest, EscBringsBackTheTextTheCellHadWhenSelected) {
    TQRDruck& window = open();
    // setCell takes column, then row; the text present at selection is what Esc restores.
    window.tabelle().table().setCell(2, 1, u"Anna");
    clickCell(2, 1);
    // Typed and confirmed with Enter: the cell holds the new text, the user is still there.
    type("Berta");
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(cell(2, 1), u"Berta");
    // Esc goes back past the text confirmed with Return, to the text the cell had when it was
    // selected.
    press(Qt::Key_Escape);
    EXPECT_EQ(cell(2, 1), u"Anna");
    // Esc inside the editor does the same.
    type("Carla");
    press(Qt::Key_Return);
    QApplication::processEvents();
    // F2 opens the editor again; Esc there also restores "Anna", not the confirmed "Carla", and
    // the model shows the same text.
    press(Qt::Key_F2);
    type("x");
    press(Qt::Key_Escape);
    EXPECT_EQ(cell(2, 1), u"Anna");
    EXPECT_EQ(grid().model()->index(0, 1).data().toString(), "Anna");
}

TEST_F(MainWindowTest, RightClicksToggleWithoutMovingTheCurrentCell) {
    open();
    // Each case lists the cell after each of three right-clicks: yes/no columns flip, MWD cycles
    // M, W, D and back to M, and a text column does not change.
    const struct {
        int column;
        std::u16string after[3];
    } cases[] = {
        {7, {u"ja", u"nein", u"ja"}},
        {11, {u"W", u"D", u"M"}},
        {1, {u"", u"", u""}},
    };
    for (const auto& c : cases) {
        for (const std::u16string& expected : c.after) {
            clickCell(c.column, 1, Qt::RightButton);
            EXPECT_EQ(cell(c.column, 1), expected) << c.column;
        }
    }
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_EQ(grid().Row(), 1);
}

TEST_F(MainWindowTest, InsertsBelowAndDeletesTheRememberedRow) {
    TQRDruck& window = open();
    auto* insert = child<QPushButton>("ZeileEinfuegen");
    auto* remove = child<QPushButton>("ZeileLoeschen");
    window.tabelle().table().setCell(1, 1, u"Erste");
    // New rows go below the current row 1, so "Erste" stays in row 1, and the delete button names
    // row 1.
    click("ZeileEinfuegen");
    click("ZeileEinfuegen");
    ASSERT_EQ(grid().model()->rowCount(), 3);
    EXPECT_EQ(cell(1, 1), u"Erste");
    EXPECT_EQ(grid().model()->headerData(2, Qt::Vertical).toString(), "    3");
    EXPECT_TRUE(remove->isVisible());
    EXPECT_EQ(remove->text(), QString::fromUtf8("Zeile 1\nlöschen"));
    EXPECT_EQ(insert->text(), QString::fromUtf8("neue Zeile\neinfügen"));

    clickCell(3, 3);
    EXPECT_EQ(remove->text(), QString::fromUtf8("Zeile 3\nlöschen"));
    click("ZeileLoeschen");
    EXPECT_EQ(grid().model()->rowCount(), 2);
    // After row 3, the last row, is deleted, the current row and the button's label move to row 2.
    EXPECT_EQ(remove->text(), QString::fromUtf8("Zeile 2\nlöschen"));
    EXPECT_EQ(grid().Row(), 2);
    click("ZeileLoeschen");
    EXPECT_EQ(grid().model()->rowCount(), 1);
    // With one row left, the delete button is hidden.
    EXPECT_FALSE(remove->isVisible());
    EXPECT_EQ(cell(1, 1), u"Erste");
}

TEST_F(MainWindowTest, ImportsTheChosenFileAfterTheStartRow) {
    TQRDruck& window = open();
    writeFile(path("judges.csv"), Judges);
    // Answers are used in order: the first click gets Cancel, the second the file.
    m_dialogs.openAnswers = {Cancel, path("judges.csv")};
    // Cancelled: nothing happens.
    click("SchalterDatei");
    EXPECT_EQ(grid().model()->rowCount(), 1);

    click("SchalterDatei");
    // Five rows, with row 1 the first judge: the blank start row did not stay in front of the
    // import.
    ASSERT_EQ(grid().model()->rowCount(), 5);
    EXPECT_EQ(rowOf(window, 1), (Row{u"Brandstätter", u"Jürgen", u"SV Blautal", u"4711", u"KR-12",
                                     u"ja", u"ja", u"ja", u"ja", u"nein", u"M"}));
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &grid());
    EXPECT_EQ(child<QPushButton>("ZeileLoeschen")->text(), QString::fromUtf8("Zeile 1\nlöschen"));
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(m_dialogs.errors.empty());
}

TEST_F(MainWindowTest, WarnsOnceAboutLinesThatLostCharacters) {
    open();
    QByteArray lines = "Meier;Anna;SV Nord;1;2;ja;nein;nein;nein;nein;W;\n";
    lines += "Lang;" + QByteArray(300, 'x') + ";\n";
    // A line in Windows-1252 among UTF-8 ones.
    lines += "Wei\xDF;Eva;SV Nord;3;4;ja;ja;ja;ja;ja;W;\n";
    lines += QString::fromUtf8("Łukasz;Nowak;KS Gdańsk;3;4;ja;ja;ja;ja;ja;M;\n").toUtf8();
    writeFile(path("lang.csv"), lines);
    m_dialogs.openAnswers = {path("lang.csv")};
    int dialogs = 0;
    whileShown([&] { click("SchalterDatei"); },
               [&](THinweis& dialog) {
                   ++dialogs;
                   EXPECT_EQ(dialog.windowTitle(), "Warnung");
                   const QString text = dialog.findChild<QTextEdit*>("Textfeld")->toPlainText();
                   EXPECT_TRUE(text.contains("abgeschnitten: Zeile 2\n")) << text.toStdString();
                   EXPECT_TRUE(text.contains("ersetzt: Zeile 3")) << text.toStdString();
                   jurix::test::press(dialog, Qt::Key_Return);
               });
    // Both reports come in one dialog.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(grid().model()->rowCount(), 4);
    EXPECT_EQ(cell(1, 3), u"Wei\uFFFD");
    EXPECT_EQ(cell(1, 4), u"Łukasz");
    EXPECT_EQ(cell(3, 4), u"KS Gdańsk");
}

TEST_F(MainWindowTest, AFailedImportKeepsTheWindowUsable) {
    TQRDruck& window = open();
    m_dialogs.openAnswers = {path("fehlt.csv")};
    click("SchalterDatei");
    ASSERT_EQ(m_dialogs.errors.size(), 1u);
    EXPECT_EQ(m_dialogs.errors[0], "Datei nicht gefunden\n" + path("fehlt.csv"));
    EXPECT_TRUE(window.updatesEnabled());
    // The blank start row went before the file was opened.
    EXPECT_EQ(grid().model()->rowCount(), 0);
    // Inserting still works after the failed import.
    click("ZeileEinfuegen");
    EXPECT_EQ(grid().model()->rowCount(), 1);
}

TEST_F(MainWindowTest, SortsByClubAndNameAndEnablesTheControlsAgain) {
    TQRDruck& window = open();
    writeFile(path("judges.csv"), Judges);
    m_dialogs.openAnswers = {path("judges.csv")};
    click("SchalterDatei");
    click("SchalterSortieren");
    std::vector<std::u16string> names;
    for (int r = 1; r <= 5; ++r) {
        names.push_back(cell(1, r));
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Acar", u"Adam", u"Brandstätter", u"Hoffmann",
                                                  u"Özkan"}));
    // Row numbers are assigned again after the sort.
    EXPECT_EQ(cell(0, 1), u"    1");
    for (const char* name :
         {"StringGrid1", "SchalterDatei", "SchalterSpeichern", "SchalterSortieren",
          "ZeileEinfuegen", "ZeileLoeschen", "GruppeDrucker", "GroupBox1"}) {
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(window.updatesEnabled());
}

TEST_F(MainWindowTest, ExportsToANewFileAndReadsItBack) {
    TQRDruck& window = open();
    writeFile(path("judges.csv"), Judges);
    m_dialogs.openAnswers = {path("judges.csv")};
    click("SchalterDatei");
    // A blank row goes with the export's cleaning; blanks around a name go too.
    click("ZeileEinfuegen");
    // Column 2, row 1: the first judge's first name gets blanks that the export must trim.
    window.tabelle().table().setCell(2, 1, u" Jürgen  ");

    // Cancel first: no file is written and the table is not cleaned, so the table still has six
    // rows.
    m_dialogs.saveAnswers = {Cancel, path("neu.csv")};
    click("SchalterSpeichern");
    EXPECT_FALSE(QFile::exists(path("neu.csv")));
    EXPECT_EQ(grid().model()->rowCount(), 6) << "a cancelled export does not clean the table";
    click("SchalterSpeichern");
    EXPECT_EQ(grid().model()->rowCount(), 5);
    // The bytes match the source file exactly, so both the trimming and the dropped blank row took
    // effect.
    EXPECT_EQ(readAll(path("neu.csv")), QByteArray(Judges));

    std::vector<Row> before;
    for (int r = 1; r <= 5; ++r) {
        before.push_back(rowOf(window, r));
    }
    // Reading the export into a fresh window must give the same rows as before.
    m_window.reset();
    TQRDruck& again = open();
    m_dialogs.openAnswers = {path("neu.csv")};
    click("SchalterDatei");
    ASSERT_EQ(grid().model()->rowCount(), 5);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(rowOf(again, r), before[static_cast<std::size_t>(r - 1)]) << r;
    }
}

TEST_F(MainWindowTest, AFailedExportIsShownAndTheCleaningStays) {
    TQRDruck& window = open();
    window.tabelle().table().setCell(1, 1, u" Meier ");
    // The folder "kein" does not exist, so the write fails.
    m_dialogs.saveAnswers = {path("kein/Ordner.csv")};
    click("SchalterSpeichern");
    ASSERT_EQ(m_dialogs.errors.size(), 1u);
    EXPECT_EQ(m_dialogs.errors[0], "Datei nicht gefunden\n" + path("kein/Ordner.csv"));
    EXPECT_TRUE(window.updatesEnabled());
    // The name was trimmed before the failed write and stays trimmed.
    EXPECT_EQ(cell(1, 1), u"Meier");
}

TEST(CsvDialogs, TheSaveDialogTakesNewFilesAndAsksBeforeOverwriting) {
    const auto dialog = csvSpeichernDialog(nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // A new file must be allowed: exporting to a file that must exist already would be
    // impossible the first time.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"csv-Dateien (*.CSV)", "Text-Dateien (*.TXT)", "alle Dateien (*.*)"}));
    EXPECT_EQ(dialog->selectedNameFilter(), "csv-Dateien (*.CSV)");
    EXPECT_EQ(dialog->defaultSuffix(), "CSV");
    // With no file chosen yet, the dialog proposes the default name.
    EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith("/Jurix-QR-Codes.csv"));

    const auto open = csvOeffnenDialog(nullptr);
    // Opening only accepts files that exist.
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters(),
              QStringList({"csv-Dateien (*.csv)", "DSV-Dateien (*.dsv6 *.dsv7 *.dsv8)",
                           "Lenex-Dateien (*.lef *.lxf *.xml *.zip)",
                           "csv-, DSV- und Lenex-Dateien (*.csv *.dsv6 *.dsv7 *.dsv8 *.lef *.lxf "
                           "*.xml *.zip)"}));
    EXPECT_EQ(open->selectedNameFilter(), "csv-Dateien (*.csv)");
}

TEST_F(MainWindowTest, HelpOpensItsPageOrSaysWhyNot) {
    open();
    click("HelpBtn");
    ASSERT_EQ(m_shell.opened.size(), 1u);
    // The help page is handed to the recording shell by its bare relative name.
    EXPECT_EQ(m_shell.opened[0], std::filesystem::path("Kampfrichter_QRCodes.htm"));

    // The shell now reports failure, which must produce the error dialog.
    m_shell.answer = false;
    bool shown = false;
    whileShown([&] { click("HelpBtn"); },
               [&](THinweis& dialog) {
                   shown = true;
                   EXPECT_EQ(dialog.windowTitle(), "Fehler");
                   EXPECT_TRUE(dialog.findChild<QTextEdit*>("Textfeld")
                                   ->toPlainText()
                                   .endsWith("Die Hilfe konnte nicht gestartet werden !"));
                   jurix::test::press(dialog, Qt::Key_Return);
               });
    EXPECT_TRUE(shown);
    // After the error dialog closes, the window is usable again.
    EXPECT_TRUE(m_window->isEnabled());
}

} // namespace
} // namespace jurix::test
