#include "AttendanceFixture.h"

#include "gestellung/TKampfrichtergestellung.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>

#include <map>
#include <set>

namespace jurix::test {
namespace {

// The colour of the frame around the control the keyboard is at.
const QColor FocusFrame(0x00, 0x54, 0xe3);

bool showsColour(QWidget& widget, const QColor& colour) {
    const QImage picture = widget.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

QString nameOf(const QWidget* widget) {
    return widget == nullptr ? QStringLiteral("(none)") : widget->objectName();
}

using KeyboardTest = AttendanceWindowTest;

// Tab walks every control once, as one reads the window, and the control it reached shows a
// frame of its own; "in die Liste aufnehmen" is among them while a judge can be admitted.
TEST_F(KeyboardTest, TabReachesEveryControlInReadingOrderAndShowsWhereItIs) {
    open();
    scan(payloadOf(Stranger));
    const QStringList expected = {
        "SchalterAufnehmen",
        "Eingabewahl",
        "Anwesende",
        "Vereine",
        "SchalterZuruecknehmen",
        "SchalterGestellung",
        "SchalterEinsatzplan",
        "AlleAbschnitte",
        "SchalterAnwesenheitsliste",
        "SchalterEinsaetze",
        "SchalterSchliessen",
        "Abschnitt",
        "SchalterAbschnittNeu",
        "SchalterAbschnitteLesen",
        "Eingabe",
    };
    QStringList reached;
    for (int step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        reached << nameOf(focused);
        if (focused != nullptr && focused != input()) {
            EXPECT_TRUE(showsColour(*focused, FocusFrame)) << nameOf(focused).toStdString();
        }
    }
    EXPECT_EQ(reached, expected);
}

TEST_F(KeyboardTest, EnterOnTheAdmitButtonAdmitsTheJudge) {
    open();
    scan(payloadOf(Stranger));
    QTest::keyClick(input(), Qt::Key_Tab);
    ASSERT_EQ(nameOf(QApplication::focusWidget()), "SchalterAufnehmen");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return headline() == "angemeldet"; }));
    EXPECT_EQ(m_editor.table().dataRowCount(), 4);
    EXPECT_TRUE(input()->hasFocus());
}

// Esc takes back what was typed, never the window: a half-typed name is gone, the window stays.
TEST_F(KeyboardTest, EscClearsTheInputLineAndNeverClosesTheWindow) {
    open();
    type(input(), "hoff");
    ASSERT_TRUE(child<QListWidget>("Vorschlaege")->isVisible());
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(input(), Qt::Key_Escape);
        EXPECT_TRUE(input()->text().isEmpty());
        EXPECT_FALSE(child<QListWidget>("Vorschlaege")->isVisible());
        EXPECT_TRUE(m_window->isVisible());
    }
    EXPECT_EQ(m_window->result(), 0);
}

// Each button and the check box carry a letter of their own, which Alt with it presses; so do
// the captions of the input line and the choices.
TEST_F(KeyboardTest, EveryButtonHasAnAcceleratorLetterOfItsOwn) {
    open();
    scan(payloadOf(Stranger));
    std::map<QChar, QString> letters;
    QStringList captions;
    for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
        captions << button->text();
    }
    captions << child<QCheckBox>("AlleAbschnitte")->text();
    for (QLabel* label : m_window->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            captions << label->text();
        }
    }
    EXPECT_EQ(captions.filter(QStringLiteral("Code scannen")).size(), 1);
    EXPECT_EQ(captions.filter(QStringLiteral("Eingabe:")).size(), 1);
    for (const QString& caption : captions) {
        const qsizetype at = caption.indexOf(u'&');
        ASSERT_TRUE(at >= 0 && at + 1 < caption.size()) << caption.toStdString();
        const QChar letter = caption[at + 1].toLower();
        EXPECT_FALSE(letters.contains(letter))
            << caption.toStdString() << " / " << letters[letter].toStdString();
        letters[letter] = caption;
    }
    scan(qrPayload(m_editor.table().row(1)));
    ASSERT_EQ(present(), 1);
    QTest::keyClick(input(), Qt::Key_L, Qt::AltModifier);
    // Pressed as by the mouse, which takes a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return present() == 0; }));
    EXPECT_EQ(headline(), QString::fromUtf8("zurückgenommen"));
}

// The club's whole name shows; its count takes only the room of its digits.
TEST_F(KeyboardTest, TheClubNameTakesTheWidthOfThePerClubCount) {
    open();
    for (int row = 1; row <= 3; ++row) {
        scan(qrPayload(m_editor.table().row(row)));
    }
    auto* clubs = child<QTableWidget>("Vereine");
    QApplication::processEvents();
    const int nameWidth = clubs->columnWidth(0);
    EXPECT_GE(nameWidth,
              clubs->fontMetrics().horizontalAdvance(QString::fromUtf8("TSV Grünwiesen")));
    EXPECT_LT(clubs->columnWidth(1), nameWidth);
    EXPECT_LE(clubs->columnWidth(1), clubs->horizontalHeader()->sectionSizeHint(1));
}

// F10 opens the account beside the check-in window, never over its panel; F9 there brings the
// keyboard back to the input line, and F10 again brings the same window forward.
TEST_F(KeyboardTest, TheKeysOpenTheAccountBesideThePanelAndComeBack) {
    open();
    EXPECT_TRUE(child<QPushButton>("SchalterGestellung")->toolTip().contains("F10"));
    QTest::keyClick(input(), Qt::Key_F10);
    TKampfrichtergestellung* account = m_window->gestellung();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->isVisible());
    auto* panel = child<QFrame>("Anzeige");
    const QRect panelOnScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    EXPECT_FALSE(account->frameGeometry().intersects(panelOnScreen));

    account->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(account));
    QTest::keyClick(account, Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return input()->hasFocus(); }));

    QTest::keyClick(input(), Qt::Key_F10);
    EXPECT_EQ(m_window->gestellung(), account);
    EXPECT_EQ(m_window->findChildren<TKampfrichtergestellung*>().size(), 1);
}

} // namespace
} // namespace jurix::test
