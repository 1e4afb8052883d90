#include "platform/qt/QtCanvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>

namespace jurix {

namespace {

// Bit 0 of the mono image is black: in this order the PDF output keeps the code as a
// one-bit image instead of a colour image eight times its size.
const QList<QRgb> MonoColours = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

bool isDark(std::uint32_t rgb) {
    const int r = static_cast<int>((rgb >> 16) & 0xFFu);
    const int g = static_cast<int>((rgb >> 8) & 0xFFu);
    const int b = static_cast<int>(rgb & 0xFFu);
    return r * 299 + g * 587 + b * 114 < 128 * 1000;
}

} // namespace

void QtCanvas::attach(QPainter& painter) {
    m_painter = &painter;
    const QPaintDevice* device = painter.device();
    m_dpiX = device->logicalDpiX();
    m_dpiY = device->logicalDpiY();
    // Each module must stay a sharp block, and a code must never go through lossy compression.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
    m_painter->setPen(QPen(Qt::black, 0));
    applyFont();
}

void QtCanvas::detach() {
    m_painter = nullptr;
    m_metrics.reset();
}

void QtCanvas::setFont(const CanvasFont& font) {
    if (font == m_font && m_metrics) {
        return;
    }
    m_font = font;
    applyFont();
}

void QtCanvas::applyFont() {
    if (m_painter == nullptr) {
        return;
    }
    QFont qfont(QString::fromStdU16String(m_font.name));
    qfont.setPointSize(m_font.sizePoints);
    qfont.setBold(m_font.bold);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    m_painter->setFont(qfont);
    m_metrics.emplace(m_painter->font(), m_painter->device());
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
        left = -m_metrics->horizontalAdvance(qtext) / 2;
    }
    const QPointF baseline(left, m_metrics->ascent());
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

void QtCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (m_painter != nullptr) {
        m_painter->drawLine(x1, y1, x2, y2);
    }
}

void QtCanvas::stretchDraw(const DeviceRect& target, const BitmapView& bitmap) {
    if (m_painter == nullptr || bitmap.width <= 0 || bitmap.height <= 0) {
        return;
    }
    // A new image for every code: the PDF writer recognises images it has already written by
    // their cache key.
    QImage image(bitmap.width, bitmap.height, QImage::Format_Mono);
    image.setColorTable(MonoColours);
    image.fill(1);
    for (int y = 0; y < bitmap.height; ++y) {
        uchar* line = image.scanLine(y);
        const std::size_t rowStart = static_cast<std::size_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x) {
            if (isDark(bitmap.pixels[rowStart + static_cast<std::size_t>(x)])) {
                line[x >> 3] &= static_cast<uchar>(~(0x80u >> (x & 7)));
            }
        }
    }
    m_painter->drawImage(QRect(target.left, target.top, target.width, target.height), image);
}

} // namespace jurix
