/*
 * Tests the main window's printer handling: the sorted printer list and the printer object's
 * current printer, the setup and calibration dialogs, label printing with its progress bar and
 * failures, a printer removed since start, and real PDF output whose codes are read back by
 * external tools. Each test calls open() before touching controls, and the window is built on
 * whatever m_usedPrinter points to at that moment. Dialogs do not block: their answers are queued
 * in m_dialogs beforehand and consumed in order, and the fake m_printer records every print step
 * in steps.
 */
#include "AppTestSupport.h"
#include "ModalDialog.h"

#include "app/Dateidrucker.h"
#include "calibration/TStartkartenSetup.h"
#include "platform/qt/QtPrinter.h"
#include "printing/OffsetFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>

namespace jurix::test {
namespace {

// currentIndex() is -1 when nothing is selected; returning an empty string then lets a test tell
// "no selection" apart from an entry's text.
QString shown(QComboBox* list) {
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

// Looks up the name at printerIndex() in the printer object's own list, not the combo box's; at()
// throws on an index out of range, so a stale index fails the test instead of reading past the
// end.
QString current(const Printer& printer) {
    return QString::fromStdU16String(
        printer.printers().at(static_cast<std::size_t>(printer.printerIndex())));
}

TEST_F(MainWindowTest, ThePrinterListAndTheCurrentPrinterMoveTogether) {
    open();
    auto* list = child<QComboBox>("ComboBoxDrucker");
    auto* copies = child<QSpinBox>("Kopien");
    EXPECT_EQ(list->maxVisibleItems(), 4);
    EXPECT_EQ(QStringList({list->itemText(0), list->itemText(1), list->itemText(2)}),
              QStringList({QString::fromUtf8("Büro"), "Etikettendrucker", "PDF-Datei"}));
    EXPECT_EQ(shown(list), "Etikettendrucker");
    EXPECT_EQ(child<QLabel>("Label12")->text(), "Etikettendrucker");

    // The user picks an entry: it becomes the current printer.
    list->setFocus();
    // Etikettendrucker sits at index 1, so Key_Up selects Büro at index 0; the list's change
    // signal alone must move the printer object.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(current(m_printer), QString::fromUtf8("Büro"));

    // The printer dialog, answered in other letter case, and cancelled.
    m_dialogs.setupAnswers = {"pdf-datei", Cancel};
    // Set to 7 before the dialog so that the reset to 1 after choosing a printer is visible.
    copies->setValue(7);
    click("SchalterDrucker");
    // The dialog must be opened on the printer that is current at that moment, which is Büro after
    // the key press above.
    EXPECT_EQ(m_dialogs.setupShownFor.at(0), QString::fromUtf8("Büro"));
    EXPECT_EQ(current(m_printer), "PDF-Datei");
    EXPECT_EQ(shown(list), "PDF-Datei");
    EXPECT_EQ(copies->value(), 1);
    // This second click receives the queued Cancel, so the printer and the list must both stay on
    // PDF-Datei.
    click("SchalterDrucker");
    EXPECT_EQ(current(m_printer), "PDF-Datei");
    EXPECT_EQ(shown(list), "PDF-Datei");
}

TEST_F(MainWindowTest, ThePrinterListIsAlphabetical) {
    RecordingPrinter printers({u"Zentrale", u"\u00DCbungsraum", u"laser Halle", u"Bz-Etiketten",
                               u"b\u00FCro", u"Umkleide"});
    // Assigned before open(), because the window takes its printer when it is built.
    m_usedPrinter = &printers;
    open();
    auto* list = child<QComboBox>("ComboBoxDrucker");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->itemText(i);
    }
    // Umlauts go with their base letter, and letter case does not count.
    EXPECT_EQ(entries, QStringList({QString::fromUtf8("büro"), "Bz-Etiketten", "laser Halle",
                                    QString::fromUtf8("Übungsraum"), "Umkleide", "Zentrale"}));
}

TEST_F(MainWindowTest, ManyPrintersStayInStep) {
    // More than any small position type holds, listed in the reverse of the sorted order.
    std::vector<std::u16string> names;
    // The three-digit padding makes text order equal numeric order. Because the names are added in
    // reverse, printer index i holds "Drucker" 299−i, so the list position and the printer's index
    // differ at every entry.
    for (int i = 299; i >= 0; --i) {
        names.push_back(u"Drucker " + QString::number(i).rightJustified(3, '0').toStdU16String());
    }
    RecordingPrinter many(names);
    m_usedPrinter = &many;
    TQRDruck& window = open();
    auto* list = child<QComboBox>("ComboBoxDrucker");
    ASSERT_EQ(list->count(), 300);
    EXPECT_EQ(list->itemText(0), "Drucker 000");

    // Each pick goes through ComboBoxDruckerChange, which must translate the list position into
    // the printer's own index; for example, list entry 250 is printer index 49.
    for (const int entry : {250, 3, 170}) {
        list->setCurrentIndex(entry);
        window.ComboBoxDruckerChange();
        EXPECT_EQ(current(many), list->itemText(entry));
    }
    // The opposite direction: printer index 20 holds "Drucker 279", so SetzeDrucker must select
    // that name in the list, not list position 20.
    many.setPrinterIndex(20);
    window.SetzeDrucker();
    EXPECT_EQ(shown(list), "Drucker 279");
}

TEST_F(MainWindowTest, CalibrationLeavesTheWindowAsItWas) {
    TQRDruck& window = open();
    const QRect before = window.geometry();
    int result = 0;
    // Rejecting the setup dialog must make kalibrieren report ErgebnisAbbruch; the button path is
    // then accepted with OK, and it must leave a stored record for the printer.
    whileModal<TStartkartenSetup>([&] { result = window.kalibrieren(); },
                                  [](TStartkartenSetup& setup) { setup.reject(); });
    EXPECT_EQ(result, TStartkartenSetup::ErgebnisAbbruch);
    whileModal<TStartkartenSetup>(
        [&] { click("Schalter_kalibrieren"); },
        [](TStartkartenSetup& setup) { setup.findChild<QPushButton*>("SchalterOK")->click(); });
    EXPECT_TRUE(findPrinter(u"Etikettendrucker").has_value());
    EXPECT_EQ(window.geometry(), before);
    EXPECT_EQ(grid().model()->rowCount(), 1);
}

class PrintFromTheWindow : public MainWindowTest {
protected:
    // Must run after open(): it writes the judges file, queues it as the answer to the open-file
    // dialog and clicks the file button.
    void load() {
        writeFile(path("judges.csv"), Judges);
        m_dialogs.openAnswers = {path("judges.csv")};
        click("SchalterDatei");
    }

    void printAndAnswer(const std::function<void(THinweis&)>& answer) {
        // The callback receives the message dialog that printing shows; every callback here closes
        // it with a key press.
        whileShown([&] { click("SchalterAusdruck"); }, answer);
    }
};

TEST_F(PrintFromTheWindow, ARowWithAGapIsReportedAndNothingIsPrinted) {
    open();
    load();
    // The cell gets only blanks. The refusal must point at Zeile 4, no print step may run, and the
    // grid must show the cell emptied.
    m_window->tabelle().table().setCell(2, 4, u"   ");
    printAndAnswer([](THinweis& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Fehler");
        EXPECT_TRUE(dialog.findChild<QTextEdit*>("Textfeld")
                        ->toPlainText()
                        .endsWith(QString::fromUtf8("Unvollständige Daten\n\nin Zeile 4")));
        jurix::test::press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(m_printer.steps.empty());
    // The blanks went before the check, and the grid shows it.
    EXPECT_EQ(grid().model()->index(3, 1).data().toString(), "");
}

TEST_F(PrintFromTheWindow, TheWindowRestsWhileLabelsPrintAndWakesAlsoAfterAFailure) {
    WatchedPrinter watched(m_printer);
    m_usedPrinter = &watched;
    TQRDruck& window = open();
    load();
    // Gives the label printer a stored record, so printing goes straight on; the PDF test below
    // shows that a printer without offsets gets the calibration first.
    appendPrinter(u"Etikettendrucker", 0, 0);
    child<QCheckBox>("CheckSeitenwechsel")->setChecked(true);
    auto* gauge = child<QProgressBar>("Gauge1");

    std::vector<std::string> seen;
    // Each step records whether the window is enabled and the bar's state. The expected trace
    // shows the bar at 0/5 on beginDoc, at 2/5, 3/5 and 4/5 on each further page, and at 5/5 on
    // endDoc.
    watched.onStep = [&](const char* step) {
        seen.push_back(step + std::string(window.isEnabled() ? " enabled" : " disabled") +
                       (gauge->isVisible() ? " shown " : " hidden ") +
                       std::to_string(gauge->value()) + "/" + std::to_string(gauge->maximum()));
    };
    QString report;
    printAndAnswer([&](THinweis& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Hinweis");
        report = dialog.findChild<QTextEdit*>("Textfeld")->toPlainText();
        jurix::test::press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(report.contains(QString::fromUtf8(
        "5 Etiketten auf 4 Bögen wurden an den Drucker \"Etikettendrucker\" geschickt.")))
        << report.toStdString();
    // One page per change of club; the bar has advanced once per label at the end.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "beginDoc disabled shown 0/5", "startPage disabled shown 2/5",
                        "startPage disabled shown 3/5", "startPage disabled shown 4/5",
                        "endDoc disabled shown 5/5"}));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(gauge->isVisible());
    EXPECT_EQ(m_printer.title, u"Kampfrichter QR-Aufkleber");

    // The printer gives up at the second page.
    m_printer.failAtPage = 2;
    printAndAnswer([](THinweis& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Fehler");
        EXPECT_TRUE(dialog.findChild<QTextEdit*>("Textfeld")
                        ->toPlainText()
                        .contains("Der Druck wurde abgebrochen"));
        jurix::test::press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(m_printer.steps.back(), "abortDoc");
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(gauge->isVisible());
}

TEST_F(PrintFromTheWindow, AJobThePrintServiceRefusesIsReported) {
    TQRDruck& window = open();
    load();
    appendPrinter(u"Etikettendrucker", 0, 0);
    // Thrown at the end of the job; its text must follow "Der Druck wurde abgebrochen:" and a
    // blank line in the report.
    m_printer.failEndWith = [] {
        throw PrinterError("Der Druckdienst hat den Auftrag f\xC3\xBCr den Drucker "
                           "\"Etikettendrucker\" abgelehnt:\nnot accepting jobs");
    };
    QString text;
    printAndAnswer([&](THinweis& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Fehler");
        text = dialog.findChild<QTextEdit*>("Textfeld")->toPlainText();
        jurix::test::press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(text.contains(QString::fromUtf8(
        "Der Druck wurde abgebrochen:\n\nDer Druckdienst hat den Auftrag für den Drucker "
        "\"Etikettendrucker\" abgelehnt:\nnot accepting jobs")))
        << text.toStdString();
    EXPECT_EQ(m_printer.steps.back(), "abortDoc");
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(child<QProgressBar>("Gauge1")->isVisible());
}

TEST_F(PrintFromTheWindow, APrinterRemovedSinceStartIsRefusedAndTheListReadAgain) {
    open();
    load();
    appendPrinter(u"Etikettendrucker", 0, 0);
    // With the chosen printer gone, printing must stop before any step, read the printer list
    // again exactly once, and leave the list showing the printer jobs now go to.
    m_printer.removed = {u"Etikettendrucker"};
    QString text;
    printAndAnswer([&](THinweis& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Fehler");
        text = dialog.findChild<QTextEdit*>("Textfeld")->toPlainText();
        jurix::test::press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(text.contains("Der Drucker \"Etikettendrucker\" ist nicht mehr installiert."))
        << text.toStdString();
    EXPECT_TRUE(m_printer.steps.empty());
    EXPECT_EQ(m_printer.refreshed, 1);
    // The list holds what is installed now and shows the printer jobs now go to.
    auto* list = child<QComboBox>("ComboBoxDrucker");
    EXPECT_EQ(QStringList({list->itemText(0), list->itemText(1)}),
              QStringList({QString::fromUtf8("Büro"), "PDF-Datei"}));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(shown(list), current(m_printer));
}

// Reads every code on every page of a PDF with a real reader. Each code's data begin with the
// UTF-8 byte-order mark, which also separates them in the reader's raw output.
QStringList decodePdf(const QString& pdf, const QString& folder) {
    QProcess render;
    // Renders each page at 300 dpi into PNG files named seite*.png in folder; waitForFinished
    // gives false after 60 seconds.
    render.start("pdftoppm", {"-r", "300", "-png", pdf, folder + "/seite"});
    EXPECT_TRUE(render.waitForFinished(60000));
    QStringList pages;
    QDirIterator it(folder, {"seite*.png"});
    while (it.hasNext()) {
        pages << it.next();
    }
    // The directory order is not fixed, so the names are sorted to keep pages in order.
    pages.sort();
    QProcess zbar;
    // --raw prints only the decoded data, and -Sbinary passes the data's bytes through unchanged,
    // so the mark stays intact for splitting.
    zbar.start("zbarimg", QStringList{"--quiet", "--raw", "-Sbinary"} + pages);
    EXPECT_TRUE(zbar.waitForFinished(60000));
    const QByteArray raw = zbar.readAllStandardOutput();
    const QByteArray mark("\xEF\xBB\xBF");
    EXPECT_TRUE(raw.startsWith(mark));
    QStringList codes;
    // Splits on each mark. With a 3-byte mark and raw of mark, "a", mark, "b": start 0 and next 4
    // give mid(3,1) "a"; then start 4 and next -1 give mid(7) "b"; start becomes -1 and the loop
    // ends.
    for (qsizetype start = raw.indexOf(mark); start >= 0;) {
        const qsizetype next = raw.indexOf(mark, start + mark.size());
        codes << QString::fromUtf8(
            raw.mid(start + mark.size(), next < 0 ? -1 : next - start - mark.size()));
        start = next;
    }
    return codes;
}

TEST_F(PrintFromTheWindow, PrintsToAPdfFileAfterTheCalibrationAndTheCodesDecode) {
    // The test needs both external programs on the PATH and is skipped without them.
    if (QProcess::execute("sh", {"-c", "command -v pdftoppm zbarimg >/dev/null"}) != 0) {
        GTEST_SKIP() << "pdftoppm or zbarimg is not installed";
    }
    QtPrinter pdfPrinter;
    QtDateidrucker filePrinter(pdfPrinter);
    m_usedPrinter = &pdfPrinter;
    m_usedFilePrinter = &filePrinter;
    open();
    load();
    auto* list = child<QComboBox>("ComboBoxDrucker");
    list->setCurrentIndex(list->findText("PDF-Datei"));
    m_window->ComboBoxDruckerChange();
    child<QCheckBox>("CheckSeitenwechsel")->setChecked(true);
    child<QSpinBox>("Spin_Start_Nr")->setValue(3);

    // The PDF printer has no offsets yet: the calibration comes first, then the question where
    // the file goes, which is cancelled: nothing is printed.
    m_dialogs.pdfAnswers = {Cancel, path("etiketten.pdf")};
    int calibrations = 0;
    const auto calibrate = [&] {
        whileModal<TStartkartenSetup>([&] { click("SchalterAusdruck"); },
                                      [&](TStartkartenSetup& setup) {
                                          ++calibrations;
                                          setup.findChild<QPushButton*>("SchalterOK")->click();
                                      });
    };
    calibrate();
    EXPECT_EQ(calibrations, 1);
    EXPECT_FALSE(QFile::exists(path("etiketten.pdf")));
    // The printer has its record now: the next run asks only where the file goes.
    EXPECT_EQ(readAll(path("Klebra.ini")).size(), 114);
    // The report names the file and offers to open it; the user declines, then accepts.
    QString report;
    printAndAnswer([&](THinweis& dialog) {
        report = dialog.findChild<QTextEdit*>("Textfeld")->toPlainText();
        // Escape declines the offer to open the file, so the shell must have opened nothing.
        jurix::test::press(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(report.contains(QString::fromUtf8("5 Etiketten auf 4 Bögen wurden in die "
                                                  "PDF-Datei\n\"") +
                                path("etiketten.pdf") + "\"\ngeschrieben."))
        << report.toStdString();
    EXPECT_TRUE(m_shell.opened.empty());
    ASSERT_TRUE(QFile::exists(path("etiketten.pdf")));
    // Two questions were asked, one per run, so the second run must not have asked for a
    // calibration again.
    EXPECT_EQ(m_dialogs.pdfQuestions, 2);
    EXPECT_TRUE(m_window->isEnabled());

    QTemporaryDir pages;
    QStringList codes = decodePdf(path("etiketten.pdf"), pages.path());
    // There is one code per label. Their order on the pages is not checked, so each judge only
    // needs some code beginning with the type, the start number 3 and the name.
    ASSERT_EQ(codes.size(), 5);
    for (const char* name : {"Brandstätter", "Özkan", "Acar", "Hoffmann", "Adam"}) {
        const QString expected = "KAMPFRICHTER;3;" + QString::fromUtf8(name) + ";";
        EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [&](const QString& code) {
            return code.startsWith(expected);
        })) << name;
    }
}

} // namespace
} // namespace jurix::test
