/*
 * Makes test pictures for reading label codes through a camera. It provides sample judges, the
 * code a label for one of them carries, and that code drawn in grey on a light margin. Further
 * functions spoil a picture as a camera might: placing it in a scene, blurring, rotating, tilting,
 * flattening contrast, and adding noise and JPEG artefacts. Each returns a new Grayscale8 image,
 * so they can be chained. Random parts use fixed seeds, so every run draws the same pictures.
 */
#include "LabelPictures.h"

#include "printing/ModuleBitmap.h"
#include "printing/QrPayload.h"
#include "qrcode/QRCodeGenerator.h"

#include <QBuffer>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <random>

namespace jurix::test {
namespace {

TableRow judge(std::initializer_list<std::u16string> cells) {
    TableRow row = newRow(1);
    std::size_t column = 1;
    for (const std::u16string& cell : cells) {
        // Cells fill the columns from 1 on, in order; column 0 and any later columns keep what
        // newRow put there.
        row[column++] = cell;
    }
    return row;
}

QImage grey(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

std::vector<TableRow> sampleJudges() {
    return {
        judge({u"Brandstätter", u"Jürgen", u"SV Würzburg 05", u"4711", u"123456", u"ja", u"ja",
               u"nein", u"nein", u"ja", u"M"}),
        judge({u"Öztürk", u"Ayşe", u"SG Neukölln Berlin", u"1234", u"654321", u"nein", u"ja", u"ja",
               u"nein", u"nein", u"W"}),
        judge({u"Meißner-Groß", u"Zoë", u"Schwimmfreunde Göttingen", u"2468", u"112233", u"ja",
               u"nein", u"nein", u"ja", u"nein", u"D"}),
    };
}

std::u16string labelText(const TableRow& row) {
    // The payload is preceded by the character U+FEFF.
    return u"\uFEFF" + qrPayload(row);
}

namespace {

// Dark modules as `isDark(x, y)` says, on a light margin, smoothed to the size wanted.
template <typename IsDark>
QImage codePicture(int modules, IsDark isDark, double pixelsPerModule, int quietModules) {
    // With 21 modules and a margin of 4, a side is 29 modules; at 3.5 pixels per module that is
    // lround(101.5) = 102 pixels.
    const int side = modules + 2 * quietModules;
    QImage sharp(side, side, QImage::Format_Grayscale8);
    sharp.fill(255);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (isDark(x, y)) {
                sharp.setPixel(x + quietModules, y + quietModules, qRgb(0, 0, 0));
            }
        }
    }
    const int size = static_cast<int>(std::lround(side * pixelsPerModule));
    // Smooth scaling gives the modules grey edges rather than hard ones.
    return grey(sharp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QImage labelCode(const TableRow& row, double pixelsPerModule, int quietModules) {
    const ModuleBitmap modules = moduleBitmapOf(row);
    return codePicture(
        modules.width(), [&](int x, int y) { return modules.pixel(x, y) == ModuleBitmap::Black; },
        pixelsPerModule, quietModules);
}

QImage textCode(const std::u16string& text, TQRCodeEncoding encoding, double pixelsPerModule) {
    const T2DBooleanArray grid = EncodeToModuleGrid(text, encoding);
    return codePicture(
        grid.Size(), [&](int x, int y) { return grid(x, y); }, pixelsPerModule, 4);
}

QImage emptyScene(QSize size) {
    // Soft light from the left and a few darker shapes, as a room behind a label looks.
    QImage scene(size, QImage::Format_RGB32);
    QPainter painter(&scene);
    QLinearGradient light(0, 0, size.width(), size.height());
    light.setColorAt(0, QColor(190, 185, 175));
    light.setColorAt(1, QColor(90, 95, 105));
    painter.fillRect(scene.rect(), light);
    painter.setPen(Qt::NoPen);
    // The fixed seed draws the same twelve shapes each run: shades 40 to 159 with a slightly bluer
    // tint, and radii 20 to 109 across and 20 to 79 down.
    std::mt19937 random(7);
    for (int i = 0; i < 12; ++i) {
        const int shade = static_cast<int>(random() % 120) + 40;
        painter.setBrush(QColor(shade, shade, shade + 10));
        painter.drawEllipse(
            QPoint(static_cast<int>(random() % static_cast<unsigned>(size.width())),
                   static_cast<int>(random() % static_cast<unsigned>(size.height()))),
            static_cast<int>(random() % 90) + 20, static_cast<int>(random() % 60) + 20);
    }
    painter.end();
    return grey(scene);
}

QImage cameraScene(const QImage& code, QSize size, QPoint at) {
    QImage scene = emptyScene(size);
    QPainter painter(&scene);
    painter.drawImage(at, code);
    painter.end();
    return scene;
}

QImage blurred(const QImage& picture, int radius) {
    // A box blur across and down, which is close enough to a lens out of focus.
    QImage result = grey(picture);
    {
        // Two passes, along rows and then along columns, add up to a square box of side 2 * radius
        // + 1; each pass reads from a copy, so it never averages pixels it has just changed.
        for (const bool across : {true, false}) {
            const QImage source = result;
            for (int y = 0; y < result.height(); ++y) {
                for (int x = 0; x < result.width(); ++x) {
                    int sum = 0;
                    int count = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        const int sx = across ? x + d : x;
                        const int sy = across ? y : y + d;
                        // At the borders only pixels inside the picture count, so the edges are
                        // not darkened; the centre pixel always counts, so count is never 0.
                        if (sx >= 0 && sy >= 0 && sx < result.width() && sy < result.height()) {
                            sum += source.constScanLine(sy)[sx];
                            ++count;
                        }
                    }
                    result.scanLine(y)[x] = static_cast<uchar>(sum / count);
                }
            }
        }
    }
    return result;
}

QImage rotated(const QImage& picture, double degrees) {
    // The corners the turn uncovers are light, as the label around its code is.
    const QRect bounds = QTransform().rotate(degrees).mapRect(picture.rect());
    QImage result(bounds.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(result.width() / 2.0, result.height() / 2.0);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    painter.end();
    return grey(result);
}

QImage inPerspective(const QImage& picture, double topShare) {
    const double w = picture.width();
    const double h = picture.height();
    // The top edge shrinks to topShare of the width about its middle while the bottom stays; for a
    // width of 200 and topShare 0.6 the inset is 40, so the top runs from 40 to 160.
    const double inset = w * (1 - topShare) / 2;
    QTransform tilt;
    const QPolygonF from({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)});
    const QPolygonF to({QPointF(inset, 0), QPointF(w - inset, 0), QPointF(w, h), QPointF(0, h)});
    QTransform::quadToQuad(from, to, tilt);
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(tilt);
    painter.drawImage(0, 0, picture);
    painter.end();
    return grey(result);
}

QImage lowContrast(const QImage& picture, int dark, int light) {
    QImage result = grey(picture);
    for (int y = 0; y < result.height(); ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            // Maps 0 to dark and 255 to light in integer steps; with dark 80 and light 170, a
            // value of 128 gives 80 + 11520 / 255 = 125.
            line[x] = static_cast<uchar>(dark + (light - dark) * line[x] / 255);
        }
    }
    return result;
}

QImage noisyJpeg(const QImage& picture, int quality, int noise) {
    QImage noisy = grey(picture);
    // The fixed seed makes the noise the same each run; each pixel moves by up to noise either way
    // and is clamped to 0 to 255.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> offset(-noise, noise);
    for (int y = 0; y < noisy.height(); ++y) {
        uchar* line = noisy.scanLine(y);
        for (int x = 0; x < noisy.width(); ++x) {
            line[x] = static_cast<uchar>(std::clamp(line[x] + offset(random), 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saving and loading again as JPEG at the given quality adds compression artefacts on top of
    // the noise.
    noisy.save(&buffer, "JPEG", quality);
    return grey(QImage::fromData(bytes, "JPEG"));
}

} // namespace jurix::test
