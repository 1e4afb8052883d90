/*
 * Checks the Qt printing back end against real output: the rules for the printer list and the
 * printer index, a PDF job written to disk and inspected as bytes, and failed or abandoned jobs
 * that must leave no file behind. A second fixture binds a QtCanvas to a QPainter over an
 * in-memory 600-per-inch image, so drawing calls can be checked pixel by pixel. Each of those
 * tests must detach the canvas and end the painter before it reads pixels. The shrinking of block
 * bitmaps is checked directly through QtCanvas::monoImage. All fixture tests share one
 * QGuiApplication, which is created once per process.
 */
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtCanvas.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace jurix {
namespace {

// Fixture that gives each test its own temporary directory and makes sure a GUI application object
// exists before Qt's painting and printing classes are used.
class QtPlatform : public ::testing::Test {
protected:
    // Creates the application only if none exists yet. argc, argv and the application are static
    // because QGuiApplication keeps referring to argc and argv, and the object must outlive every
    // test in the process.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_platform";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // A file that cannot be opened records a failed expectation without stopping the test, and the
    // result is then an empty array.
    QByteArray readAll(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // QTemporaryDir deletes the folder and its contents with the fixture, so every test starts
    // from an empty folder.
    QTemporaryDir m_dir;
};

// The PDF printer's name, converted once so it can be compared with the entries of printers().
const std::u16string PdfName(QtPrinter::PdfPrinterName);

TEST_F(QtPlatform, PdfPrinterIsAlwaysListed) {
    QtPrinter printer;
    const auto names = printer.printers();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), PdfName);
    // The PDF printer must be found from this spelling of its name, and an unknown name must give
    // -1.
    EXPECT_EQ(printer.indexOf(u"pdf-datei"), printer.pdfPrinterIndex());
    EXPECT_EQ(printer.indexOf(u"Kein solcher Drucker"), -1);
    if (names.size() == 1) {
        // Nothing else installed: the PDF printer is the default.
        EXPECT_EQ(printer.printerIndex(), 0);
    }
    printer.setPrinterIndex(printer.pdfPrinterIndex());
    EXPECT_EQ(printer.printerIndex(), printer.pdfPrinterIndex());
    // Outside the list means the default printer.
    printer.setPrinterIndex(-1);
    // Index -1 falls back to the default printer. That default is then the reference for an index
    // one past the end, which must fall back to it as well.
    const int systemDefault = printer.printerIndex();
    printer.setPrinterIndex(static_cast<int>(names.size()));
    EXPECT_EQ(printer.printerIndex(), systemDefault);
}

// Runs a two-page job into a file and checks the bytes: the PDF header, two page objects, an A4
// media box, and an embedded TrueType font program (/FontFile2) rather than a mere reference to a
// font.
TEST_F(QtPlatform, PdfJobWritesAnA4FileWithEmbeddedFonts) {
    const QString path = m_dir.filePath(QStringLiteral("etiketten.pdf"));
    QtPrinter printer;
    printer.setPrinterIndex(printer.pdfPrinterIndex());
    printer.setPdfFileName(path);
    printer.setTitle(u"Kampfrichter QR-Aufkleber");
    printer.beginDoc();
    ASSERT_TRUE(printer.printing());
    Canvas& canvas = printer.canvas();
    // The PDF printer works at 600 pixels per inch by default, so canvas coordinates are in 1/600
    // inch. For example, x 1016 is 1016 / 600 * 25.4 ≈ 43 mm from the left edge.
    EXPECT_EQ(canvas.pixelsPerInchX(), 600);
    EXPECT_EQ(canvas.pixelsPerInchY(), 600);
    CanvasFont font;
    font.sizePoints = 13;
    canvas.setFont(font);
    canvas.setTransparentBackground();
    canvas.textOut(1016, 628, u"Müller");
    printer.endPage();
    // endPage followed by startPage opens a second page, and the text drawn after it must land
    // there.
    printer.startPage();
    canvas.textOut(100, 100, u"Seite 2");
    printer.endDoc();
    EXPECT_FALSE(printer.printing());

    const QByteArray pdf = readAll(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The newline right after "/Page" keeps the single "/Type /Pages" object out of the count.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2);
    // A4 in points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.") || pdf.contains("/MediaBox [0 0 595 "));
    EXPECT_TRUE(pdf.contains("LiberationSans")) << "Arial must resolve to Liberation Sans";
    EXPECT_TRUE(pdf.contains("/FontFile2"));
}

// A resolution set before beginDoc becomes the canvas's pixels per inch for that job.
TEST_F(QtPlatform, ResolutionCanBeChosen) {
    QtPrinter printer;
    printer.setPrinterIndex(printer.pdfPrinterIndex());
    printer.setPdfFileName(m_dir.filePath(QStringLiteral("a.pdf")));
    printer.setResolution(300);
    printer.beginDoc();
    EXPECT_EQ(printer.canvas().pixelsPerInchX(), 300);
    EXPECT_EQ(printer.canvas().pixelsPerInchY(), 300);
    printer.endDoc();
}

TEST_F(QtPlatform, FailuresLeaveNothingBehind) {
    QtPrinter printer;
    printer.setPrinterIndex(printer.pdfPrinterIndex());

    // An empty file name must be refused by beginDoc with a PrinterError, and the printer must not
    // be left in the printing state.
    printer.setPdfFileName(QString());
    EXPECT_THROW(printer.beginDoc(), PrinterError);
    EXPECT_FALSE(printer.printing());

    // A target inside a folder that does not exist must be refused before the job begins, with
    // that phrase in the message and without creating the file.
    const QString unwritable = m_dir.filePath(QStringLiteral("fehlt/etiketten.pdf"));
    printer.setPdfFileName(unwritable);
    try {
        printer.beginDoc();
        FAIL() << "a job into a missing folder must not begin";
    } catch (const PrinterError& error) {
        EXPECT_NE(std::string(error.what()).find("kann nicht geschrieben werden"),
                  std::string::npos);
    }
    EXPECT_FALSE(printer.printing());
    EXPECT_FALSE(QFile::exists(unwritable));

    // An abandoned job keeps the old file as it was.
    const QString existing = m_dir.filePath(QStringLiteral("alt.pdf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("alter Inhalt");
    }
    // A job into an existing file that is then aborted must leave the old bytes untouched. The
    // folder must still hold only that file, so no partial output may remain.
    printer.setPdfFileName(existing);
    printer.beginDoc();
    printer.canvas().textOut(10, 10, u"verworfen");
    printer.abortDoc();
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(readAll(existing), QByteArray("alter Inhalt"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
    // After abortDoc there is no job left, so endDoc must throw.
    EXPECT_THROW(printer.endDoc(), PrinterError);
}

// The canvas drawn into an image at 600 pixels per inch shows where things land.
class CanvasImage : public QtPlatform {
protected:
    // 1200 × 1200 pixels at 600 per inch is a two-inch square. 600 / 0.0254 rounds to 23622 dots
    // per metre, and with that setting the canvas reports 600 pixels per inch.
    CanvasImage() : m_image(1200, 1200, QImage::Format_RGB32) {
        m_image.fill(Qt::white);
        const int dotsPerMetre = qRound(600 / 0.0254);
        m_image.setDotsPerMeterX(dotsPerMetre);
        m_image.setDotsPerMeterY(dotsPerMetre);
        m_painter.begin(&m_image);
        m_canvas.attach(m_painter);
    }

    // Ends the drawing, so it can be used only once per test. Returns the smallest rectangle
    // covering every pixel with a grey value below 128, or an empty QRect if no pixel is dark.
    QRect darkBounds() {
        m_canvas.detach();
        m_painter.end();
        QRect bounds;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                if (qGray(m_image.pixel(x, y)) < 128) {
                    bounds = bounds.united(QRect(x, y, 1, 1));
                }
            }
        }
        return bounds;
    }

    QImage m_image;
    QPainter m_painter;
    QtCanvas m_canvas;
};

TEST_F(CanvasImage, BitmapsStayCrisp) {
    // A 3 x 3 checkerboard stretched to 300 x 300: every pixel is pure black or white, and
    // each module is an exact 100-pixel block.
    const std::vector<std::uint32_t> pixels = {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000,
                                               0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000};
    EXPECT_EQ(m_canvas.pixelsPerInchX(), 600);
    // Each source pixel becomes a 100 × 100 block, so the drawn area covers x 100 to 399 and y 200
    // to 499.
    m_canvas.stretchDraw({100, 200, 300, 300}, {3, 3, pixels});
    m_canvas.detach();
    m_painter.end();
    // The scan also covers a 50-pixel margin around the drawn area, so nothing may be drawn
    // outside it and no edge may be smoothed into grey.
    for (int y = 150; y < 550; ++y) {
        for (int x = 50; x < 450; ++x) {
            const QRgb pixel = m_image.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << x << "," << y;
            const bool inside = x >= 100 && x < 400 && y >= 200 && y < 500;
            // A block is dark when its column plus its row is even, which matches the black
            // corners and the black centre of the checkerboard. For example, x 250, y 350 gives 1
            // + 1 = 2, which is even, so that pixel is dark.
            const bool dark = inside && ((x - 100) / 100 + (y - 200) / 100) % 2 == 0;
            ASSERT_EQ(pixel == qRgb(0, 0, 0), dark) << x << "," << y;
        }
    }
}

// The module pattern of a 3 x 3 code enlarged by k, with one pixel changed if asked.
std::vector<std::uint32_t> enlargedPattern(int k, int brokenPixel = -1) {
    // 1 marks a dark module. Each module becomes a k × k block through the integer divisions y / k
    // and x / k.
    const int modules[3][3] = {{1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 3 * k; ++y) {
        for (int x = 0; x < 3 * k; ++x) {
            pixels.push_back(modules[y / k][x / k] ? 0x000000 : 0xFFFFFF);
        }
    }
    if (brokenPixel >= 0) {
        // XOR with 0xFFFFFF turns a black pixel white or a white pixel black.
        pixels[static_cast<std::size_t>(brokenPixel)] ^= 0xFFFFFF;
    }
    return pixels;
}

// monoImage must shrink an image made of uniform k × k blocks to one pixel per module. When a
// flipped pixel breaks the blocks, it must keep the full size.
TEST(MonoImage, KeepsEachBlockOnceAndNothingElse) {
    struct Case {
        int k;
        int brokenPixel;
        int expectedSide;
    };
    // A changed pixel inside a block (not on the first row or column) must keep every pixel.
    const Case cases[] = {{1, -1, 3}, {4, -1, 3}, {7, -1, 3}, {4, 4 * 12 + 5, 12}, {2, 0, 6}};
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> pixels = enlargedPattern(c.k, c.brokenPixel);
        const BitmapView view{3 * c.k, 3 * c.k, pixels};
        const QImage image = QtCanvas::monoImage(view);
        ASSERT_EQ(image.width(), c.expectedSide) << c.k << " " << c.brokenPixel;
        ASSERT_EQ(image.height(), c.expectedSide);
        // The scale is k when the image was shrunk and 1 when it kept its size. For example, with
        // k = 4 and side 3, source x 7 is compared with image x 1.
        const int scale = 3 * c.k / c.expectedSide;
        for (int y = 0; y < view.height; ++y) {
            for (int x = 0; x < view.width; ++x) {
                const bool dark = pixels[static_cast<std::size_t>(y * view.width + x)] == 0;
                EXPECT_EQ(image.pixel(x / scale, y / scale) == qRgb(0, 0, 0), dark)
                    << c.k << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(CanvasImage, TextHangsBelowItsPoint) {
    CanvasFont font;
    font.sizePoints = 13;
    m_canvas.setFont(font);
    m_canvas.setTransparentBackground();
    // With the default alignment, the point given is the top left of the text's line, so all
    // glyphs lie at or below y 400.
    m_canvas.textOut(300, 400, u"HHH");
    const QRect bounds = darkBounds();
    // A capital stands below the top of the line by the font's internal leading (about 19 %
    // of 108 pixels at 13 points and 600 per inch) and starts at the point's x.
    EXPECT_GE(bounds.top(), 400);
    EXPECT_LE(bounds.top(), 400 + 30);
    EXPECT_NEAR(bounds.left(), 300, 12);
    EXPECT_NEAR(bounds.height(), 78, 4); // cap height of Liberation Sans: 0.716 em
}

TEST_F(CanvasImage, CentredAndRotatedText) {
    CanvasFont font;
    font.sizePoints = 13;
    m_canvas.setFont(font);
    m_canvas.setTextAlign(TextAlign::CenterTop);
    m_canvas.textOut(600, 100, u"HHHH");
    font.rotationDegrees = 90;
    m_canvas.setFont(font);
    // The rotated text is drawn far below the upright text, so the split at y 300 tells the two
    // apart.
    m_canvas.textOut(200, 800, u"HHHH");
    m_canvas.detach();
    m_painter.end();

    QRect upright;
    QRect rotated;
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            if (qGray(m_image.pixel(x, y)) < 128) {
                (y < 300 ? upright : rotated) |= QRect(x, y, 1, 1);
            }
        }
    }
    // The upright run is centred on x 600 and hangs below y 100.
    EXPECT_NEAR(upright.center().x(), 600, 6);
    EXPECT_GE(upright.top(), 100);
    // Running upwards: taller than wide, to the right of x, centred on y.
    EXPECT_GT(rotated.height(), rotated.width());
    EXPECT_GE(rotated.left(), 200);
    EXPECT_LE(rotated.left(), 200 + 30);
    EXPECT_NEAR(rotated.center().y(), 800, 6);
}

} // namespace
} // namespace jurix
