#include "AppTestSupport.h"
#include "ModalDialog.h"

#include "preview/BogenBildFeld.h"
#include "preview/TVorschau.h"
#include "printing/OffsetFile.h"
#include "printing/PreviewPlan.h"
#include "printing/SheetFormat.h"
#include "printing/SheetPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

#include <string>
#include <vector>

namespace jurix::test {
namespace {

// The five judges of the fixture, in table order.
const char16_t* const Surnames[] = {u"Brandst\u00e4tter", u"\u00d6zkan", u"Acar", u"Hoffmann",
                                    u"Adam"};

class ChosenLabels : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        open();
        writeFile(path("judges.csv"), Judges);
        m_dialogs.openAnswers = {path("judges.csv")};
        click("SchalterDatei");
        appendPrinter(u"Etikettendrucker", 0, 0);
    }

    // A click on a row's number in the fixed column, as the mouse does it.
    void clickNumber(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QHeaderView* numbers = grid().verticalHeader();
        const QPoint centre(numbers->width() / 2, numbers->sectionViewportPosition(row - 1) +
                                                      numbers->sectionSize(row - 1) / 2);
        QTest::mouseClick(numbers->viewport(), Qt::LeftButton, modifiers, centre);
    }

    bool tinted(int row) const {
        return grid().model()->index(row - 1, 1).data(Qt::BackgroundRole).isValid();
    }

    // The judges whose surname the last job printed, in the order it printed them.
    std::vector<std::u16string> printedJudges() {
        std::vector<std::u16string> found;
        for (const CanvasCall& call : m_printer.recording().ofKind(CanvasCall::Kind::Text)) {
            for (const char16_t* name : Surnames) {
                if (call.text.find(name) != std::u16string::npos) {
                    found.emplace_back(name);
                }
            }
        }
        return found;
    }

    // Runs `show` and answers the message it brings with Return; gives the message's text.
    static QString answerMessage(const std::function<void()>& show, QString* title = nullptr) {
        QString text;
        whileShown(show, [&](THinweis& dialog) {
            text = dialog.findChild<QTextEdit*>("Textfeld")->toPlainText();
            if (title != nullptr) {
                *title = dialog.windowTitle();
            }
            jurix::test::press(dialog, Qt::Key_Return);
        });
        return text;
    }
};

TEST_F(ChosenLabels, RowsMarkedByTheirNumbersAreTheOnlyOnesPrintedInTableOrder) {
    clickCell(3, 1);
    const QModelIndex current = grid().currentIndex();

    // A click, a click with Shift from there, a click with Ctrl taking one away.
    clickNumber(4);
    clickNumber(2, Qt::ShiftModifier);
    clickNumber(3, Qt::ControlModifier);
    EXPECT_EQ((std::vector<bool>{tinted(1), tinted(2), tinted(3), tinted(4), tinted(5)}),
              (std::vector<bool>{false, true, false, true, false}));
    // The numbers are no cells: the current cell stays where the user left it.
    EXPECT_EQ(grid().currentIndex(), current);

    child<QCheckBox>("CheckNurMarkierte")->setChecked(true);
    QString title;
    const QString report = answerMessage([&] { click("SchalterAusdruck"); }, &title);
    EXPECT_EQ(title, "Hinweis");
    EXPECT_TRUE(report.contains(
        "2 Etiketten auf 1 Bogen wurden an den Drucker \"Etikettendrucker\" geschickt."))
        << report.toStdString();
    EXPECT_EQ(printedJudges(), (std::vector<std::u16string>{Surnames[1], Surnames[3]}));

    // Without the tick the marks do not count.
    child<QCheckBox>("CheckNurMarkierte")->setChecked(false);
    answerMessage([&] { click("SchalterAusdruck"); });
    EXPECT_EQ(printedJudges().size(), 5U);
}

// A mark names a row number; when rows move under their numbers the marks go, so that a reprint
// never reaches another judge. Rows added at the end leave them.
TEST_F(ChosenLabels, MarksGoWhenRowsMoveUnderTheirNumbers) {
    const auto marked = [&] {
        std::vector<int> rows;
        for (int row = 1; row <= grid().model()->rowCount(); ++row) {
            if (tinted(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    clickNumber(2);
    writeFile(path("late.csv"), "Neumann;Tim;SV Blautal;4711;KR-77;ja;nein;nein;nein;nein;M;\r\n");
    m_dialogs.openAnswers = {path("late.csv")};
    click("SchalterDatei");
    EXPECT_EQ(marked(), std::vector<int>{2});

    click("SchalterSortieren");
    EXPECT_TRUE(marked().empty());

    clickNumber(3);
    grid().setFocus();
    undo();
    EXPECT_TRUE(marked().empty());
}

TEST_F(ChosenLabels, TheTickWithoutMarkedRowsPrintsNothingAndSaysWhy) {
    child<QCheckBox>("CheckNurMarkierte")->setChecked(true);
    QString title;
    const QString text = answerMessage([&] { click("SchalterAusdruck"); }, &title);
    EXPECT_EQ(title, "Fehler");
    EXPECT_TRUE(text.trimmed().startsWith("Es sind keine Zeilen markiert.")) << text.toStdString();
    EXPECT_TRUE(m_printer.steps.empty());

    // A single click marks exactly one row; a second plain click moves the mark.
    clickNumber(1);
    clickNumber(5);
    answerMessage([&] { click("SchalterAusdruck"); });
    EXPECT_EQ(printedJudges(), (std::vector<std::u16string>{Surnames[4]}));
}

TEST_F(ChosenLabels, ThePreviewShowsTheJobAndItsPrintButtonPrintsIt) {
    child<QSpinBox>("Spin_Start_Nr")->setValue(11);
    // Closed: nothing printed, nothing said.
    int pages = 0;
    whileModal<TVorschau>([&] { click("SchalterVorschau"); },
                          [&](TVorschau& preview) {
                              pages = preview.seitenzahl();
                              preview.findChild<QPushButton*>("SchalterSchliessen")->click();
                          });
    // Labels 11 and 12 of the first sheet, three more on the second.
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(m_printer.steps.empty());

    const QString report = answerMessage([&] {
        whileModal<TVorschau>([&] { click("SchalterVorschau"); },
                              [&](TVorschau& preview) {
                                  EXPECT_EQ(preview.findChild<QLabel*>("Seitenanzeige")->text(),
                                            "Seite 1 von 2");
                                  preview.findChild<QPushButton*>("SchalterDrucken")->click();
                              });
    });
    EXPECT_TRUE(report.trimmed().startsWith(QString::fromUtf8("5 Etiketten auf 2 Bögen wurden")))
        << report.toStdString();
    EXPECT_EQ(printedJudges().size(), 5U);
}

// A started sheet at a competition: label 5 picked on the picture, three judges marked, printed
// from the preview; their codes land in places 5, 6 and 7.
TEST_F(ChosenLabels, ThreeMarkedJudgesFillTheNextFreePlacesOfAStartedSheet) {
    auto* picture = child<BogenBildFeld>("BogenBild");
    const SheetFormat& format = SheetFormats.at(
        static_cast<std::size_t>(child<QComboBox>("Etikettenformat")->currentIndex()));
    const PictureRect fifth = labelInPicture(format, 5, picture->width(), picture->height());
    QTest::mouseClick(picture, Qt::LeftButton, {},
                      QPoint(fifth.x + fifth.width / 2, fifth.y + fifth.height / 2));
    clickNumber(1);
    clickNumber(3, Qt::ControlModifier);
    clickNumber(5, Qt::ControlModifier);
    child<QCheckBox>("CheckNurMarkierte")->setChecked(true);

    answerMessage([&] {
        whileModal<TVorschau>([&] { click("SchalterVorschau"); },
                              [&](TVorschau& preview) {
                                  preview.findChild<QPushButton*>("SchalterDrucken")->click();
                              });
    });

    EXPECT_EQ(printedJudges(),
              (std::vector<std::u16string>{Surnames[0], Surnames[2], Surnames[4]}));
    // Each code's centre, at 600 dots per inch, lies in the outline of its place.
    const std::vector<MmRect> places = labelOutlines(format, 0, 0);
    std::vector<int> placesUsed;
    for (const CanvasCall& code : m_printer.recording().ofKind(CanvasCall::Kind::Bitmap)) {
        const double x = (code.target.left + code.target.width / 2.0) * 25.4 / 600;
        const double y = (code.target.top + code.target.height / 2.0) * 25.4 / 600;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const MmRect& p = places[i];
            if (x > p.x && x < p.x + p.width && y > p.y && y < p.y + p.height) {
                placesUsed.push_back(static_cast<int>(i) + 1);
            }
        }
    }
    EXPECT_EQ(placesUsed, (std::vector<int>{5, 6, 7}));
}

TEST_F(ChosenLabels, APdfFileIsOfferedToOpenAfterItWasWritten) {
    auto* list = child<QComboBox>("ComboBoxDrucker");
    list->setCurrentIndex(list->findText("PDF-Datei"));
    m_window->ComboBoxDruckerChange();
    appendPrinter(u"PDF-Datei", 0, 0);
    m_dialogs.pdfAnswers = {path("etiketten.pdf")};
    const QString text = answerMessage([&] { click("SchalterAusdruck"); });
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("Soll die PDF-Datei jetzt geöffnet werden ?")))
        << text.toStdString();
    ASSERT_EQ(m_shell.opened.size(), 1U);
    EXPECT_EQ(QString::fromStdString(m_shell.opened[0].string()), path("etiketten.pdf"));
}

TEST_F(ChosenLabels, TheSheetPictureAndTheStartNumberFollowEachOther) {
    auto* picture = child<BogenBildFeld>("BogenBild");
    auto* start = child<QSpinBox>("Spin_Start_Nr");
    auto* formats = child<QComboBox>("Etikettenformat");
    ASSERT_TRUE(picture->isVisible());

    start->setValue(5);
    EXPECT_EQ(picture->start(), 5);

    // A click on label 8 of the picture chooses it.
    const SheetFormat& format = SheetFormats.at(static_cast<std::size_t>(formats->currentIndex()));
    const PictureRect label = labelInPicture(format, 8, picture->width(), picture->height());
    QTest::mouseClick(picture, Qt::LeftButton, {},
                      QPoint(label.x + label.width / 2, label.y + label.height / 2));
    EXPECT_EQ(start->value(), 8);

    // Another format: the picture shows it, with the start the spin box keeps.
    const int other = formats->currentIndex() == 0 ? 1 : 0;
    formats->setCurrentIndex(other);
    m_window->EtikettenformatChange();
    EXPECT_EQ(picture->format(), other);
    EXPECT_EQ(picture->start(), start->value());
}

} // namespace
} // namespace jurix::test
