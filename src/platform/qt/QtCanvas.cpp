#include "platform/qt/QtCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace jurix {

namespace {

// Bit 0 of the mono image is black: in this order the PDF output keeps the code as a
// one-bit image instead of a colour image 24 times its size.
const QList<QRgb> MonoColours = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

bool isDark(std::uint32_t rgb) {
    if (rgb == 0x000000) {
        return true;
    }
    if (rgb == 0xFFFFFF) {
        return false;
    }
    const int r = static_cast<int>((rgb >> 16) & 0xFFu);
    const int g = static_cast<int>((rgb >> 8) & 0xFFu);
    const int b = static_cast<int>(rgb & 0xFFu);
    return r * 299 + g * 587 + b * 114 < 128 * 1000;
}

std::uint32_t at(const BitmapView& bitmap, int x, int y) {
    return bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                         static_cast<std::size_t>(x)];
}

// The greatest common divisor of the run lengths along the first row and the first column,
// which is the block size if the bitmap is made of square blocks at all.
int candidateBlockSize(const BitmapView& bitmap) {
    int size = std::gcd(bitmap.width, bitmap.height);
    int run = 1;
    for (int x = 1; x < bitmap.width && size > 1; ++x, ++run) {
        if (at(bitmap, x, 0) != at(bitmap, x - 1, 0)) {
            size = std::gcd(size, run);
            run = 0;
        }
    }
    run = 1;
    for (int y = 1; y < bitmap.height && size > 1; ++y, ++run) {
        if (at(bitmap, 0, y) != at(bitmap, 0, y - 1)) {
            size = std::gcd(size, run);
            run = 0;
        }
    }
    return size;
}

bool madeOfBlocks(const BitmapView& bitmap, int size) {
    const auto width = static_cast<std::size_t>(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * width;
        const int inBlock = y % size;
        if (inBlock != 0) {
            // The rows inside a block repeat its first row.
            if (!std::equal(row, row + width, row - static_cast<std::size_t>(inBlock) * width)) {
                return false;
            }
            continue;
        }
        for (int blockLeft = 0; blockLeft < bitmap.width; blockLeft += size) {
            const std::uint32_t value = row[blockLeft];
            for (int x = blockLeft + 1; x < blockLeft + size; ++x) {
                if (row[x] != value) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

void QtCanvas::attach(QPainter& painter) {
    m_painter = &painter;
    const QPaintDevice* device = painter.device();
    m_dpiX = device->logicalDpiX();
    m_dpiY = device->logicalDpiY();
    m_fonts.clear();
    // Each module must stay a sharp block, and a code must never go through lossy compression.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
    m_painter->setPen(QPen(Qt::black, 0));
    m_current = &resolve(m_font);
    m_painter->setFont(m_current->qfont);
}

void QtCanvas::detach() {
    m_painter = nullptr;
    m_current = nullptr;
    m_fonts.clear();
}

const QtCanvas::ResolvedFont& QtCanvas::resolve(const CanvasFont& font) {
    for (const ResolvedFont& known : m_fonts) {
        if (known.font == font) {
            return known;
        }
    }
    QFont qfont(QString::fromStdU16String(font.name));
    qfont.setPointSize(font.sizePoints);
    qfont.setBold(font.bold);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // Metrics for the device, not the screen.
    const QFont deviceFont(qfont, m_painter->device());
    m_fonts.reserve(8);
    if (m_fonts.size() == m_fonts.capacity()) {
        m_fonts.clear();
        m_current = nullptr;
    }
    m_fonts.push_back({font, deviceFont, QFontMetricsF(deviceFont).ascent()});
    return m_fonts.back();
}

void QtCanvas::setFont(const CanvasFont& font) {
    m_font = font;
    if (m_painter == nullptr) {
        return;
    }
    const ResolvedFont& resolved = resolve(font);
    if (&resolved != m_current) {
        m_current = &resolved;
        m_painter->setFont(resolved.qfont);
    }
}

void QtCanvas::setTransparentBackground() {
    if (m_painter != nullptr) {
        m_painter->setBackgroundMode(Qt::TransparentMode);
    }
}

void QtCanvas::textOut(int x, int y, const std::u16string& text) {
    if (m_painter == nullptr || text.empty()) {
        return;
    }
    const QString qtext = QString::fromStdU16String(text);
    // Qt draws at the baseline; the point given is the top of the text.
    double left = 0;
    if (m_align == TextAlign::CenterTop) {
        left = -QFontMetricsF(m_current->qfont).horizontalAdvance(qtext) / 2;
    }
    const QPointF baseline(left, m_current->ascent);
    if (m_font.rotationDegrees == 0) {
        m_painter->drawText(QPointF(x, y) + baseline, qtext);
        return;
    }
    m_painter->save();
    m_painter->translate(x, y);
    m_painter->rotate(-m_font.rotationDegrees);
    m_painter->drawText(baseline, qtext);
    m_painter->restore();
}

int QtCanvas::textWidth(const std::u16string& text) const {
    if (m_current == nullptr) {
        return 0;
    }
    const double width =
        QFontMetricsF(m_current->qfont).horizontalAdvance(QString::fromStdU16String(text));
    return static_cast<int>(std::ceil(width));
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (m_painter != nullptr) {
        m_painter->drawLine(x1, y1, x2, y2);
    }
}

QImage QtCanvas::monoImage(const BitmapView& bitmap) {
    int block = candidateBlockSize(bitmap);
    if (block > 1 && !madeOfBlocks(bitmap, block)) {
        block = 1;
    }
    const int width = bitmap.width / block;
    const int height = bitmap.height / block;
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable(MonoColours);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int byte = 0; byte < (width + 7) / 8; ++byte) {
            uchar bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                // Light pixels and the padding past the right edge are 1.
                if (x >= width || !isDark(at(bitmap, x * block, y * block))) {
                    bits |= static_cast<uchar>(0x80u >> bit);
                }
            }
            line[byte] = bits;
        }
    }
    return image;
}

void QtCanvas::stretchDraw(const DeviceRect& target, const BitmapView& bitmap) {
    if (m_painter == nullptr || bitmap.width <= 0 || bitmap.height <= 0) {
        return;
    }
    // A new image for every code: the PDF writer recognises images it has already written by
    // their cache key.
    m_painter->drawImage(QRect(target.left, target.top, target.width, target.height),
                         monoImage(bitmap));
}

} // namespace jurix
