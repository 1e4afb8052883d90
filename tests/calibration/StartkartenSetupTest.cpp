/*
 * Drives the TStartkartenSetup dialog through its widgets. The fixture builds the dialog lazily on
 * a PruefDrucker that wraps a two-printer RecordingPrinter with the second printer selected. It
 * also gives the dialog a shared PrintState, a MerkShell that only records opened files, and the
 * offset file Klebra.ini in a temporary directory. A test first writes that file from packed
 * records, then shows the dialog, steps its spin boxes with arrow keys and presses its buttons.
 * Afterwards it compares the file's bytes, the recorded print job and the dialog's state.
 * meldungBei answers the modal messages that failing file or printer access brings up, so that
 * those paths run to their end.
 */
#include "calibration/TStartkartenSetup.h"

#include "PruefDrucker.h"
#include "RecordingCanvas.h"

#include "messages/THinweis.h"
#include "platform/Shell.h"
#include "printing/DruckerEintrag.h"
#include "scaling/DialogPlacement.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace jurix {
namespace {

// Records each path it is asked to open and reports success without opening anything.
class MerkShell final : public Shell {
public:
    bool openFile(const std::filesystem::path& file) override {
        geoeffnet.push_back(file);
        return true;
    }
    std::vector<std::filesystem::path> geoeffnet;
};

// The file is a sequence of such packed records with the placeholder first; the size checks below
// show 57 bytes per record.
std::string bytesVon(const TDruckerEintrag& eintrag) {
    const PackedRecord bytes = packRecord(eintrag);
    return {bytes.begin(), bytes.end()};
}

// Only number, name and the two offsets are set; every other field keeps its default.
TDruckerEintrag eintrag(std::int16_t nummer, const std::string& name, std::int16_t h,
                        std::int16_t v) {
    TDruckerEintrag e;
    e.Nummer = nummer;
    e.Name = name;
    e.VersatzHorizontal = h;
    e.VersatzVertikal = v;
    return e;
}

// Runs `ausloeser`, which is to bring up one modal message, answers it and returns its text.
// A message that never comes fails the test instead of hanging it.
std::string meldungBei(const std::function<void()>& ausloeser) {
    std::string text;
    bool gesehen = false;
    int versuche = 0;
    QTimer poll;
    poll.setInterval(5);
    // The timer is started before ausloeser and fires inside the event loop the modal message
    // runs, which is how it can answer a message whose call has not yet returned.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text = box->text().toStdString();
            box->accept();
        } else if (auto* hinweis = qobject_cast<THinweis*>(modal)) {
            // THinweis shows its text in a Textfeld child; done(1) closes it as accepted.
            text = hinweis->findChild<QTextEdit*>(QStringLiteral("Textfeld"))
                       ->toPlainText()
                       .toStdString();
            hinweis->done(1);
        } else {
            // 2000 tries at 5 ms each is the ten seconds.
            if (++versuche > 2000) { // ten seconds, also on a busy machine
                poll.stop();
                ADD_FAILURE() << "no message shown";
            }
            return;
        }
        poll.stop();
        gesehen = true;
    });
    poll.start();
    ausloeser();
    poll.stop();
    EXPECT_TRUE(gesehen);
    // The message dialog centres short texts with blank lines above them.
    text.erase(0, text.find_first_not_of('\n'));
    return text;
}

class StartkartenSetupTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ordner.isValid());
        // Index 1 selects Bürodrucker, whose name the dialog shows and whose record it looks for
        // in the file.
        drucker.setPrinterIndex(1);
    }

    std::string dateiPfad() const {
        return m_ordner.filePath(QStringLiteral("Klebra.ini")).toStdString();
    }

    void schreibeDatei(const std::string& bytes) const {
        QFile datei(QString::fromStdString(dateiPfad()));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string leseDatei() const {
        QFile datei(QString::fromStdString(dateiPfad()));
        if (!datei.open(QIODevice::ReadOnly)) {
            return {};
        }
        return datei.readAll().toStdString();
    }

    // Made on first use, so a test can write or leave out the file before the dialog exists; in
    // the missing-file test the message already comes during construction and show.
    TStartkartenSetup& dialog() {
        if (!m_dialog) {
            m_dialog = std::make_unique<TStartkartenSetup>(pruef, state, shell, dateiPfad());
        }
        return *m_dialog;
    }

    QSpinBox* feld(const char* name) {
        return dialog().findChild<QSpinBox*>(QString::fromLatin1(name));
    }
    QPushButton* schalter(const char* name) {
        return dialog().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::string feldText(const char* name) {
        // The spin box's inner line edit holds the three-character text that dreistellig produces.
        return feld(name)->findChild<QLineEdit*>()->text().toStdString();
    }

    // Presses an arrow key often enough to run into the field's end.
    void stufe(const char* name, Qt::Key taste, int mal = 70) {
        for (int i = 0; i < mal; ++i) {
            QTest::keyClick(feld(name), taste);
        }
    }

    test::RecordingPrinter drucker{{u"Etikettendrucker", u"B\u00fcrodrucker"}};
    test::PruefDrucker pruef{drucker};
    PrintState state;
    MerkShell shell;

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<TStartkartenSetup> m_dialog;
};

// Every file the tests write starts with this placeholder record.
const std::string Platzhalter = bytesVon(placeholderRecord());

TEST_F(StartkartenSetupTest, APrinterWithoutRecordStepsInTheDesignRangesAndAppendsOnEnter) {
    schreibeDatei(Platzhalter);
    dialog().show();
    EXPECT_EQ(dialog().windowTitle().toStdString(), "Jurix-Klebra - Setup");
    EXPECT_EQ(dialog().findChild<QLabel*>(QStringLiteral("Druckername"))->text().toStdString(),
              "B\u00fcrodrucker");
    EXPECT_EQ(feldText("horizontal"), "  0");
    EXPECT_EQ(feldText("vertikal"), "  0");
    EXPECT_EQ(dialog().focusWidget(), feld("horizontal"));

    // Nothing can be typed, only stepped.
    QTest::keyClicks(feld("horizontal"), QStringLiteral("7"));
    EXPECT_EQ(feldText("horizontal"), "  0");

    const struct {
        const char* name;
        Qt::Key taste;
        std::string text;
    } grenzen[] = {{"horizontal", Qt::Key_Up, " 29"},
                   {"horizontal", Qt::Key_Down, "-17"},
                   {"vertikal", Qt::Key_Up, " 11"},
                   {"vertikal", Qt::Key_Down, "-29"}};
    // The stops match the design ranges that klemmeWert uses when the printer has no record.
    for (const auto& grenze : grenzen) {
        stufe(grenze.name, grenze.taste);
        EXPECT_EQ(feldText(grenze.name), grenze.text) << grenze.name;
    }

    // -17 + 19 = 2 across; -29 + 32 = 3 up, stored as 3 down the other way.
    stufe("horizontal", Qt::Key_Up, 19);
    stufe("vertikal", Qt::Key_Up, 32);
    EXPECT_EQ(feldText("horizontal"), "  2");
    EXPECT_EQ(feldText("vertikal"), "  3");
    // Return in a field ends the dialog as OK would.
    QTest::keyClick(feld("vertikal"), Qt::Key_Return);

    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().result(), 1);
    const std::string datei = leseDatei();
    // 114 bytes is the placeholder plus one appended 57-byte record for Bürodrucker, which had
    // none.
    ASSERT_EQ(datei.size(), 114u);
    EXPECT_EQ(datei.substr(0, 57), Platzhalter);
    // Number 1, the name in Windows-1252 with its length, then 2 and -3 little-endian;
    // the rest of the name field carries no meaning.
    EXPECT_EQ(datei.substr(57, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(static_cast<unsigned char>(datei[59]), 11u);
    // 11 bytes, because ü is a single byte in Windows-1252.
    EXPECT_EQ(datei.substr(60, 11), "B\xfcrodrucker");
    // The stored pair is 2 and -3 as little-endian int16: 0x0002 and 0xfffd.
    EXPECT_EQ(datei.substr(110, 4), std::string("\x02\x00\xfd\xff", 4));
}

// Bürodrucker's record is number 1 and sits second in the file, so OK must overwrite bytes 57 to
// 113 and leave the Etikettendrucker record after it untouched.
TEST_F(StartkartenSetupTest, APrinterWithRecordShowsItsOffsetsAndOKRewritesItInPlace) {
    const std::string vorher = Platzhalter + bytesVon(eintrag(1, "B\xfcrodrucker", 3, -2)) +
                               bytesVon(eintrag(2, "Etikettendrucker", 5, 5));
    schreibeDatei(vorher);
    dialog().show();
    // 2 up is stored as -2 down.
    EXPECT_EQ(feldText("horizontal"), "  3");
    EXPECT_EQ(feldText("vertikal"), "  2");

    schalter("SchalterOK")->click();
    EXPECT_EQ(dialog().result(), 1);
    // Saving unchanged values writes back exactly the bytes that were read.
    EXPECT_EQ(leseDatei(), vorher);

    // Opened again, the ranges reach 30 either way.
    dialog().show();
    stufe("horizontal", Qt::Key_Up);
    stufe("vertikal", Qt::Key_Down);
    EXPECT_EQ(feldText("horizontal"), " 30");
    EXPECT_EQ(feldText("vertikal"), "-30");
    schalter("SchalterOK")->click();
    const std::string nachher = leseDatei();
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.substr(0, 110), vorher.substr(0, 110));
    EXPECT_EQ(nachher.substr(110, 4), std::string("\x1e\x00\x1e\x00", 4));
    EXPECT_EQ(nachher.substr(114), vorher.substr(114));
}

// The test page uses the shown values without saving them: 2 right and 1 up put the lines at 107
// mm and 64 mm, that is 2528 and 1511.8, rounded to 1512, at 600 pixels per inch. beimBeginn
// records whether the dialog is enabled at the moment the job begins.
TEST_F(StartkartenSetupTest, TheTestPagePrintsTheShownOffsetsWhileTheDialogIsDisabled) {
    schreibeDatei(Platzhalter);
    dialog().show();
    std::vector<bool> freiBeimDruck;
    pruef.beimBeginn = [&] {
        freiBeimDruck.push_back(dialog().isEnabled());
    };
    stufe("horizontal", Qt::Key_Up, 2);
    stufe("vertikal", Qt::Key_Up, 1);
    schalter("SchalterProbedruck")->click();

    EXPECT_EQ(freiBeimDruck, std::vector<bool>{false});
    EXPECT_EQ(drucker.title, u"Drucker-Kalibrierung");
    EXPECT_EQ(drucker.steps, (std::vector<std::string>{"beginDoc", "endDoc"}));
    // The lines at 107 mm across and 64 mm down, at 600 pixels per inch.
    const auto linien = drucker.recording().ofKind(test::CanvasCall::Kind::Line);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].x, 2528);
    EXPECT_EQ(linien[1].y, 1512);
    EXPECT_TRUE(dialog().isEnabled());
    EXPECT_EQ(dialog().focusWidget(), schalter("SchalterOK"));

    // Abbruch after a test page saves nothing.
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().result(), 2);
    EXPECT_EQ(leseDatei(), Platzhalter);
}

TEST_F(StartkartenSetupTest, AFailingPrinterIsReportedAndLeavesTheDialogUsable) {
    schreibeDatei(Platzhalter);
    const struct {
        bool beimBeginn;
        std::string druckerText;
    } faelle[] = {{true, "Der Drucker kann den Druckauftrag nicht beginnen."},
                  {false, "Der Druckauftrag konnte nicht abgeschlossen werden."}};
    // Both cases run on the same dialog: the first fails at begin, and the second fails at the end
    // after the page was drawn.
    for (const auto& fall : faelle) {
        drucker.failBegin = fall.beimBeginn;
        pruef.failEnd = !fall.beimBeginn;
        dialog().show();
        const std::string meldung = meldungBei([&] { schalter("SchalterProbedruck")->click(); });
        // The dialog puts its own line before the printer's text.
        EXPECT_EQ(meldung, "Der Probedruck wurde abgebrochen:\n\n" + fall.druckerText);
        EXPECT_FALSE(drucker.printing());
        EXPECT_TRUE(dialog().isEnabled());
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(dialog().focusWidget(), schalter("SchalterOK"));
        // Still usable: "OK" saves.
        schalter("SchalterOK")->click();
        EXPECT_EQ(dialog().result(), 1);
    }
}

TEST_F(StartkartenSetupTest, AnUnreadableOffsetFileIsReportedAndTheDialogWorksWithoutRecord) {
    // No file at all.
    const std::string meldung = meldungBei([&] { dialog().show(); });
    EXPECT_EQ(meldung, "Datei nicht gefunden\n" + dateiPfad());
    EXPECT_TRUE(dialog().isVisible());
    stufe("horizontal", Qt::Key_Up);
    EXPECT_EQ(feldText("horizontal"), " 29");
    EXPECT_EQ(feldText("vertikal"), "  0");
}

TEST_F(StartkartenSetupTest, WhenSavingFailsTheDialogStaysOpenForAnotherTry) {
    schreibeDatei(Platzhalter);
    dialog().show();
    stufe("horizontal", Qt::Key_Up, 4);
    // Removed while the dialog is open, so saving finds no file; the dialog reports this and stays
    // open, and it creates no new file.
    QFile::remove(QString::fromStdString(dateiPfad()));

    const std::string meldung = meldungBei([&] { schalter("SchalterOK")->click(); });
    EXPECT_EQ(meldung, "Datei nicht gefunden\n" + dateiPfad());
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_NE(dialog().result(), 1);
    EXPECT_EQ(leseDatei(), "");

    schreibeDatei(Platzhalter);
    schalter("SchalterOK")->click();
    EXPECT_EQ(dialog().result(), 1);
    const std::string datei = leseDatei();
    ASSERT_EQ(datei.size(), 114u);
    // Written again, the second OK appends the record with the horizontal 4 and the vertical 0
    // kept from before.
    EXPECT_EQ(datei.substr(110, 4), std::string("\x04\x00\x00\x00", 4));
}

TEST_F(StartkartenSetupTest, HelpOpensTheSetupPageAndTheDialogStays) {
    schreibeDatei(Platzhalter);
    dialog().show();
    // Help hands a relative page name to the shell and does not close the dialog.
    schalter("HelpBtn")->click();
    EXPECT_EQ(shell.geoeffnet, std::vector<std::filesystem::path>{"Startkarten_Setup.htm"});
    EXPECT_TRUE(dialog().isVisible());
}

TEST_F(StartkartenSetupTest, ScalingGrowsTheDialogAndCentresItOverTheMainWindow) {
    QWidget hauptfenster;
    hauptfenster.setGeometry(100, 50, 1323, 668);
    hauptfenster.show();
    // The main window is a local widget, so it is unset again right after scaling.
    setMainWindow(&hauptfenster);
    dialog().Scalieren();
    setMainWindow(nullptr);

    // 317 x 342 by 1.6; a control's bounds by 1024/640; 8 points become 12.
    EXPECT_EQ(dialog().size(), QSize(507, 547));
    EXPECT_EQ(feld("horizontal")->geometry(), QRect(128, 38, 78, 37));
    EXPECT_EQ(dialog().font().pointSize(), 12);
    EXPECT_EQ(dialog().findChild<QLabel*>(QStringLiteral("Label7"))->font().pointSize(), 12);
    // The red and green controls have fonts of their own, grown with the controls: 8 x 1.6
    // rounded.
    for (const char* farbig : {"Label1", "Label2", "Label3", "Label4"}) {
        const QLabel* label = dialog().findChild<QLabel*>(QString::fromLatin1(farbig));
        EXPECT_EQ(label->font().pointSize(), 13) << farbig;
        EXPECT_TRUE(label->font().bold()) << farbig;
    }
    EXPECT_EQ(feld("horizontal")->font().pointSize(), 13);
    EXPECT_EQ(feld("vertikal")->font().pointSize(), 13);
    const QRect aussen = hauptfenster.frameGeometry();
    // Centred on the main window's frame, with integer halves of the size difference.
    EXPECT_EQ(dialog().pos(), QPoint(aussen.x() + (aussen.width() - 507) / 2,
                                     aussen.y() + (aussen.height() - 547) / 2));
    EXPECT_FALSE(dialog().windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

} // namespace
} // namespace jurix
