/*
 * Compares the on-screen label preview with the printed PDF. The example judge table is printed
 * into a PDF, pdftoppm turns the chosen pages into images, and the preview draws the same pages at
 * the same resolution. In each label's cell, zbarimg must read the same code from both images, and
 * the dark modules must span the same pixels within 2. That test is skipped when the tools are
 * missing. The other tests drive the preview dialog (paging, zoom, print or close) and the sheet
 * picture in which a click chooses the start label.
 */
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"
#include "platform/qt/QtPrinter.h"
#include "preview/BogenBildFeld.h"
#include "preview/TVorschau.h"
#include "preview/Vorschauseite.h"
#include "printing/PreviewPlan.h"
#include "printing/SheetPicture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace jurix {
namespace {

// Used both for rasterising the PDF and for drawing the preview, so the pixels of the two pages
// line up.
constexpr int Dpi = 300;

// Loads the example judge file from the folder that JURIX_EXAMPLES names into a fresh editor.
TableEditor beispiel() {
    TableEditor editor;
    LocalTextFiles files;
    appendJudges(editor, readJudgeFile(files, JURIX_EXAMPLES "/kampfrichter.csv"));
    return editor;
}

bool werkzeugeDa() {
    // `command -v` fails if either tool is missing, and the shell then exits with a value other
    // than 0.
    return QProcess::execute("sh", {"-c", "command -v pdftoppm zbarimg >/dev/null"}) == 0;
}

// What a real reader finds in one label's cell, and where the code's dark modules begin and
// end, in pixels of the page.
struct Fund {
    QByteArray code;
    QRect kanten;
};

// Each call overwrites the same zelle.png. The result is empty only if saving fails. A code that
// zbarimg cannot read gives an empty `code` but still gives edges.
std::optional<Fund> lies(const QImage& seite, const QRect& zelle, const QString& ordner) {
    const QImage ausschnitt = seite.copy(zelle).convertToFormat(QImage::Format_Grayscale8);
    const QString datei = ordner + "/zelle.png";
    if (!ausschnitt.save(datei)) {
        return std::nullopt;
    }
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--raw", "-Sbinary", datei});
    zbar.waitForFinished(30000);
    Fund fund{zbar.readAllStandardOutput(), {}};
    // The code's square lies 5 to 27 mm into the label: look a little around it.
    const double px = Dpi / 25.4;
    const QRect suche(zelle.x() + static_cast<int>(3 * px), zelle.y() + static_cast<int>(3 * px),
                      static_cast<int>(26 * px), static_cast<int>(26 * px));
    // The start values are reversed, so the first dark pixel sets all four edges.
    int links = seite.width(), oben = seite.height(), rechts = -1, unten = -1;
    for (int y = suche.top(); y <= suche.bottom(); ++y) {
        for (int x = suche.left(); x <= suche.right(); ++x) {
            if (qGray(seite.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    }
    fund.kanten = QRect(QPoint(links, oben), QPoint(rechts, unten));
    return fund;
}

TEST(Vorschau, ShowsTheLabelsOfThePdfAtTheSamePlaces) {
    if (!werkzeugeDa()) {
        GTEST_SKIP() << "pdftoppm or zbarimg is not installed";
    }
    QTemporaryDir ordner;
    TableEditor editor = beispiel();
    const JudgeTable& tabelle = editor.table();
    const PrintChoice auswahl{FormatHerma, 6, false, std::nullopt};

    // The whole run to a PDF file, as "Etiketten" prints it.
    QtPrinter drucker;
    drucker.setPrinterIndex(drucker.pdfPrinterIndex());
    const QString pdf = ordner.filePath("etiketten.pdf");
    drucker.setPdfFileName(pdf);
    PrintState state;
    // The same offsets, 3 and -2, go to printing, to labelOutlines and to the preview, so all
    // three place the labels alike.
    state.offsetX = 3;
    state.offsetY = -2;
    NoProgress fortschritt;
    ASSERT_EQ(printLabels(tabelle, drucker, state, auswahl, fortschritt).kind,
              PrintResult::Kind::Printed);

    const std::vector<LabelPlace> plan = planRun(tabelle, auswahl);
    const auto umrisse = labelOutlines(SheetFormats[FormatHerma], 3, -2);
    const double px = Dpi / 25.4;
    int verglichen = 0;
    // The first page, begun at label 6, and the last, which is not full.
    for (const int seite : {1, pageCount(tabelle, auswahl)}) {
        SCOPED_TRACE(testing::Message() << "page " << seite);
        const QString stamm = ordner.filePath(QStringLiteral("pdf-%1").arg(seite));
        ASSERT_EQ(QProcess::execute("pdftoppm",
                                    {"-r", QString::number(Dpi), "-aa", "no", "-aaVector", "no",
                                     "-png", "-singlefile", "-f", QString::number(seite), "-l",
                                     QString::number(seite), pdf, stamm}),
                  0);
        const QImage gedruckt(stamm + ".png");
        const QImage vorschau = zeichneVorschauseite(tabelle, auswahl, 3, -2, seite, Dpi);
        // The renderer rounds the page's size up to whole pixels; the sheet is the same.
        ASSERT_LE(std::abs(vorschau.height() - gedruckt.height()), 1);
        ASSERT_EQ(vorschau.width(), gedruckt.width());
        for (const LabelPlace& platz : plan) {
            if (platz.page != seite) {
                continue;
            }
            const MmRect& mm =
                umrisse.at(static_cast<std::size_t>((platz.row - 1) * 2 + platz.column - 1));
            const QRect zelle(static_cast<int>(mm.x * px), static_cast<int>(mm.y * px),
                              static_cast<int>(mm.width * px), static_cast<int>(mm.height * px));
            const auto ausPdf = lies(gedruckt, zelle, ordner.path());
            const auto ausVorschau = lies(vorschau, zelle, ordner.path());
            ASSERT_TRUE(ausPdf && ausVorschau);
            EXPECT_FALSE(ausPdf->code.isEmpty());
            EXPECT_EQ(ausVorschau->code, ausPdf->code);
            // 2 pixels at 300 per inch is about 0.17 mm.
            EXPECT_LE(std::abs(ausVorschau->kanten.left() - ausPdf->kanten.left()), 2);
            EXPECT_LE(std::abs(ausVorschau->kanten.top() - ausPdf->kanten.top()), 2);
            EXPECT_LE(std::abs(ausVorschau->kanten.right() - ausPdf->kanten.right()), 2);
            EXPECT_LE(std::abs(ausVorschau->kanten.bottom() - ausPdf->kanten.bottom()), 2);
            ++verglichen;
        }
    }
    // The number of labels compared on the two pages together.
    EXPECT_EQ(verglichen, 9 + 3);
}

TEST(Vorschau, TurnsPagesZoomsAndPrintsOrCloses) {
    TableEditor editor = beispiel();
    // Avery format from label 1 with no offset: the example table fills four pages.
    TVorschau vorschau(editor.table(), {FormatAvery, 1, false, std::nullopt}, 0, 0);
    vorschau.show();
    auto* anzeige = vorschau.findChild<QLabel*>("Seitenanzeige");
    auto* zurueck = vorschau.findChild<QPushButton*>("SchalterZurueck");
    auto* weiter = vorschau.findChild<QPushButton*>("SchalterWeiter");
    auto* bild = vorschau.findChild<QLabel*>("Seitenbild");
    EXPECT_EQ(anzeige->text(), "Seite 1 von 4");
    EXPECT_FALSE(zurueck->isEnabled());
    const QSize klein = bild->pixmap().deviceIndependentSize().toSize();
    // A4 at 75 % of 96 dots per inch.
    EXPECT_NEAR(klein.width(), 595, 2);

    QTest::mouseClick(weiter, Qt::LeftButton);
    QTest::keyClick(&vorschau, Qt::Key_PageDown);
    QTest::keyClick(&vorschau, Qt::Key_PageDown);
    EXPECT_EQ(anzeige->text(), "Seite 4 von 4");
    EXPECT_FALSE(weiter->isEnabled());
    QTest::keyClick(&vorschau, Qt::Key_PageUp);
    EXPECT_EQ(vorschau.seite(), 3);

    // Ctrl+Plus goes up one step to 100 %. A4's width of 210 mm at 96 per inch is 210 / 25.4 * 96
    // ≈ 794 pixels.
    QTest::keyClick(&vorschau, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(vorschau.findChild<QComboBox*>("Zoom")->currentText(), "100 %");
    EXPECT_NEAR(bild->pixmap().deviceIndependentSize().width(), 794, 2);

    QTest::mouseClick(vorschau.findChild<QPushButton*>("SchalterDrucken"), Qt::LeftButton);
    EXPECT_EQ(vorschau.result(), QDialog::Accepted);
    // With a default PrintChoice, Close must reject the dialog, while Print accepted the first
    // one.
    TVorschau zweite(editor.table(), {}, 0, 0);
    zweite.show();
    QTest::mouseClick(zweite.findChild<QPushButton*>("SchalterSchliessen"), Qt::LeftButton);
    EXPECT_EQ(zweite.result(), QDialog::Rejected);
}

TEST(Bogenbild, AClickOnALabelChoosesItAndTheUsedOnesAreGrey) {
    BogenBildFeld feld;
    // The widget is exactly 70 × 99 pixels, the same size labelInPicture is given, so the computed
    // centres fall on the drawn labels.
    feld.resize(70, 99);
    feld.show();
    QSignalSpy gewaehlt(&feld, &BogenBildFeld::startGewaehlt);
    for (const int format : {FormatAvery, FormatHerma}) {
        feld.setzeFormat(format);
        const SheetFormat& f = SheetFormats.at(static_cast<std::size_t>(format));
        // Label 1, two further ones and the format's highest allowed start label, for each format.
        for (const int nummer : {1, 2, 5, f.highestStartLabel}) {
            const PictureRect r = labelInPicture(f, nummer, 70, 99);
            QTest::mouseClick(&feld, Qt::LeftButton, {},
                              QPoint(r.x + r.width / 2, r.y + r.height / 2));
            ASSERT_FALSE(gewaehlt.isEmpty());
            EXPECT_EQ(gewaehlt.takeLast().at(0).toInt(), nummer);
        }
    }
    // Outside the labels nothing is chosen.
    QTest::mouseClick(&feld, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(gewaehlt.isEmpty());

    // Labels before the start label are drawn grey, the others white.
    feld.setzeFormat(FormatAvery);
    // With start label 5, labels 1 to 4 are grey and labels from 5 on are white.
    feld.setzeStart(5);
    const QImage bild = feld.grab().toImage();
    const auto mitte = [](int nummer) {
        const PictureRect r = labelInPicture(SheetFormats[FormatAvery], nummer, 70, 99);
        return QPoint(r.x + r.width / 2, r.y + r.height / 2);
    };
    EXPECT_EQ(bild.pixelColor(mitte(4)), QColor(190, 190, 190));
    EXPECT_EQ(bild.pixelColor(mitte(6)), QColor(Qt::white));
}

} // namespace
} // namespace jurix
