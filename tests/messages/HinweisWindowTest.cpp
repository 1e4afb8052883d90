#include "ModalDialog.h"

#include "messages/ZeigeHinweis.h"
#include "scaling/DialogPlacement.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace jurix {
namespace {

using K = TSchalterKind;
using test::press;
using test::whileShown;

// Finds buttons by their object names Schalter1 to Schalter3, numbered from the left like
// AktiverSchalter.
QPushButton* schalter(THinweis& dialog, int number) {
    return dialog.findChild<QPushButton*>(QStringLiteral("Schalter%1").arg(number));
}

// A stand-in for the main window, scaled as the real one is: its font is 12 points.
class HinweisWindow : public testing::Test {
protected:
    // The 12-point font and the geometry set here feed the dialog's scaling and centring checks.
    void SetUp() override {
        QFont font = m_main.font();
        font.setPointSize(12);
        m_main.setFont(font);
        m_main.setGeometry(40, 30, 1000, 700);
        m_main.show();
        setMainWindow(&m_main);
    }
    // Unregisters the main window before the fixture's widget is destroyed.
    void TearDown() override { setMainWindow(nullptr); }

    QWidget m_main;
};

TEST_F(HinweisWindow, TheUsualErrorFocusesOkIgnoresEscAndAnswersOneOnEnter) {
    std::uint16_t result = 0;
    whileShown(
        [&] {
            // This is the narrow-text overload. The \xE4 byte has to show as ä in the text field.
            result = ZeigeHinweis("Unvollst\xE4ndige Daten\n\nin Zeile 3", 1, 1, K::OK, K::Custom,
                                  K::Custom, K::Custom, 'E');
        },
        [](THinweis& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Fehler");
            EXPECT_TRUE(dialog.findChild<QLabel*>("Hand")->isVisibleTo(&dialog));
            EXPECT_FALSE(schalter(dialog, 1)->isVisibleTo(&dialog));
            EXPECT_FALSE(schalter(dialog, 3)->isVisibleTo(&dialog));
            QPushButton* ok = schalter(dialog, 2);
            EXPECT_EQ(ok->text(), "OK");
            EXPECT_EQ(dialog.focusWidget(), ok);
            // Three text lines get two blank lines above them, joined by line feeds.
            EXPECT_EQ(dialog.findChild<QTextEdit*>("Textfeld")->toPlainText(),
                      QString::fromUtf8("\n\nUnvollständige Daten\n\nin Zeile 3"));

            // Esc comes first: with no cancel button it must leave the dialog open, so the Enter
            // that follows is what closes it.
            press(dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible()) << "Esc must not close a message without cancel";
            press(dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
    EXPECT_EQ(result, 1);
}

TEST_F(HinweisWindow, WideTextKeepsLettersASingleByteCodePageLacks) {
    // The windows pass judges' names and files' paths as wide text; they appear as written.
    whileShown(
        [&] {
            ZeigeHinweis(u"Die Datei \"Łódź.csv\" nennt Şule Yılmaz zweimal.", 1, 1, K::OK,
                         K::Custom, K::Custom, K::Custom, 'W');
        },
        [](THinweis& dialog) {
            EXPECT_EQ(dialog.findChild<QTextEdit*>("Textfeld")->toPlainText(),
                      QString::fromUtf8("\n\n\nDie Datei \"Łódź.csv\" nennt Şule Yılmaz zweimal."));
            press(dialog, Qt::Key_Return);
        });
}

TEST_F(HinweisWindow, AnswersWhileTheMainWindowIsDisabled) {
    // The print run disables the main window; a message it shows must still take input.
    m_main.setEnabled(false);
    std::uint16_t result = 0;
    whileShown(
        [&] { result = ZeigeHinweis("x", 1, 1, K::OK, K::Custom, K::Custom, K::Custom, 'E'); },
        [](THinweis& dialog) {
            EXPECT_TRUE(dialog.isEnabled());
            press(dialog, Qt::Key_Return);
        });
    EXPECT_EQ(result, 1);
    m_main.setEnabled(true);
}

TEST_F(HinweisWindow, ScaledDialogIsCentredOverTheMainWindowInItsFont) {
    THinweis dialog(&m_main);
    // Scalieren sizes the dialog, its controls and its font from the main window. 646 and 117 are
    // the values that WindowScaling gives for 404 and 73.
    dialog.Scalieren();
    EXPECT_EQ(dialog.size(), QSize(646, 320));
    EXPECT_EQ(dialog.font().pointSize(), 12);
    EXPECT_EQ(dialog.font().family(), "Arial");
    // The requested family stays as set, while QFontInfo reports the family the system actually
    // matched.
    EXPECT_EQ(QFontInfo(dialog.font()).family(), "Liberation Sans");
    EXPECT_EQ(schalter(dialog, 2)->geometry(), QRect(166, 18, 117, 50));
    EXPECT_EQ(dialog.findChild<QWidget*>("Gruppe3")->geometry(), QRect(99, 227, 450, 85));
    const QRect main = m_main.frameGeometry();
    // Centring uses the main window's frame geometry and integer halves of the spare width and
    // height.
    EXPECT_EQ(dialog.pos(),
              QPoint(main.x() + (main.width() - 646) / 2, main.y() + (main.height() - 320) / 2));
}

TEST_F(HinweisWindow, KeysAndClicksGiveTheButtonsResultCodes) {
    struct Case {
        const char* what;
        std::uint8_t count;
        std::uint8_t defaultSchalter;
        K kinds[3];
        std::function<void(THinweis&)> act;
        std::uint16_t result;
    };
    const auto key = [](Qt::Key k) {
        return [k](THinweis& d) {
            press(d, k);
        };
    };
    const auto click = [](int n) {
        return [n](THinweis& d) {
            schalter(d, n)->click();
        };
    };
    // In every case Esc presses the slot whose kind has the cancel role (No, Cancel, or the middle
    // slot's own design). With default 7 nothing is focused, so Enter goes to the default button,
    // here Yes in the middle, which answers 6. Clicking Ende answers 2.
    const Case cases[] = {
        {"Enter on Ja", 2, 1, {K::Yes, K::No, K::Custom}, key(Qt::Key_Return), 6},
        {"Enter on the focused Nein", 2, 2, {K::Yes, K::No, K::Custom}, key(Qt::Key_Enter), 7},
        {"Esc presses Nein", 2, 1, {K::Yes, K::No, K::Custom}, key(Qt::Key_Escape), 7},
        {"click Ja", 2, 2, {K::Yes, K::No, K::Custom}, click(1), 6},
        {"Esc presses Abbruch", 3, 1, {K::OK, K::Cancel, K::Help}, key(Qt::Key_Escape), 2},
        {"Enter on the focused right",
         3,
         3,
         {K::Abort, K::Retry, K::Ignore},
         key(Qt::Key_Return),
         5},
        {"nothing focused: the default", 3, 7, {K::Retry, K::Yes, K::All}, key(Qt::Key_Return), 6},
        {"click Alle", 3, 1, {K::Retry, K::Yes, K::All}, click(3), 12},
        {"Ende closes as Cancel", 3, 1, {K::Help, K::Close, K::OK}, click(2), 2},
        {"a lone custom button keeps its design",
         1,
         1,
         {K::Custom, K::OK, K::OK},
         key(Qt::Key_Escape),
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint16_t result = 0;
        whileShown(
            [&] {
                // Text and kind letter stay fixed, and the fourth kind is always Custom. Only the
                // count, the default and the first three kinds vary.
                result = ZeigeHinweis("Frage", c.count, c.defaultSchalter, c.kinds[0], c.kinds[1],
                                      c.kinds[2], K::Custom, 'C');
            },
            c.act);
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(HinweisWindow, HelpButtonLeavesTheDialogOpen) {
    std::uint16_t result = 0;
    // Hilfe returns no answer: the dialog stays open after a click and after Enter on the focused
    // Hilfe button. Only OK in the right slot closes it, with 1.
    whileShown([&] { result = ZeigeHinweis("x", 2, 1, K::Help, K::OK, K::Custom, K::Custom, 'I'); },
               [](THinweis& dialog) {
                   EXPECT_EQ(schalter(dialog, 1)->text(), "Hilfe");
                   schalter(dialog, 1)->click();
                   EXPECT_TRUE(dialog.isVisible());
                   press(dialog, Qt::Key_Return); // the focus is on Hilfe
                   EXPECT_TRUE(dialog.isVisible());
                   schalter(dialog, 3)->click();
               });
    EXPECT_EQ(result, 1);
}

TEST_F(HinweisWindow, LongTextsShrinkTheFontAndThenScroll) {
    struct Case {
        int lines;
        int pointSize;
        Qt::ScrollBarPolicy scrollBar;
    };
    // 8 lines keep the main window's 12 points, 9 lines switch to the reduced 10 points, and 10
    // lines add a scroll bar that stays on.
    const Case cases[] = {
        {8, 12, Qt::ScrollBarAlwaysOff},
        {9, 10, Qt::ScrollBarAlwaysOff},
        {10, 10, Qt::ScrollBarAlwaysOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The text has exactly c.lines lines. From 7 lines on no blank padding is added, so the
        // block count equals c.lines.
        std::u16string text = u"1";
        for (int i = 2; i <= c.lines; ++i) {
            text += u"\nx";
        }
        THinweis dialog(&m_main);
        dialog.Scalieren();
        // Vorbereiten fills the scaled dialog without showing it, so the font checks start from
        // the scaled 12 points.
        dialog.Vorbereiten(text, 1, 1, K::OK, K::Custom, K::Custom, K::Custom, 'W');
        const auto* textfeld = dialog.findChild<QTextEdit*>("Textfeld");
        EXPECT_EQ(textfeld->document()->blockCount(), c.lines);
        EXPECT_EQ(textfeld->font().pointSize(), c.pointSize);
        EXPECT_EQ(textfeld->verticalScrollBarPolicy(), c.scrollBar);
    }
}

TEST_F(HinweisWindow, KindLetterColoursTheButtonPanel) {
    THinweis dialog(&m_main);
    // This dialog is never scaled; only the title, the panel colour and the picture are checked.
    dialog.Vorbereiten(u"x", 1, 1, K::OK, K::Custom, K::Custom, K::Custom, 'W');
    EXPECT_EQ(dialog.windowTitle(), "Warnung");
    EXPECT_EQ(dialog.findChild<QWidget*>("Gruppe3")->palette().color(QPalette::Window),
              QColor(255, 255, 0));
    EXPECT_TRUE(dialog.findChild<QLabel*>("Ausrufezeichen")->isVisibleTo(&dialog));

    // Preparing the same dialog again must undo what the first call set: the title, the colour and
    // the visible picture.
    dialog.Vorbereiten(u"x", 1, 1, K::OK, K::Custom, K::Custom, K::Custom, 'w');
    EXPECT_EQ(dialog.windowTitle(), "Dialog");
    EXPECT_EQ(dialog.findChild<QWidget*>("Gruppe3")->palette().color(QPalette::Window),
              QColor(0, 0, 255));
    for (const char* bild : {"Ausrufezeichen", "Hand", "Auskunft", "Fragezeichen"}) {
        EXPECT_FALSE(dialog.findChild<QLabel*>(bild)->isVisibleTo(&dialog)) << bild;
    }
}

} // namespace
} // namespace jurix
