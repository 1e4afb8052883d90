#include "platform/qt/ImagePrinter.h"

#include <QPageSize>

#include <cmath>

namespace jurix {

namespace {

constexpr double MillimetresPerInch = 25.4;

} // namespace

void ImagePrinter::beginDoc() {
    abortDoc();
    startNewPage();
}

void ImagePrinter::startNewPage() {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    m_page = QImage(static_cast<int>(std::lround(mm.width() * m_dpi / MillimetresPerInch)),
                    static_cast<int>(std::lround(mm.height() * m_dpi / MillimetresPerInch)),
                    QImage::Format_RGB32);
    // The image's density is what the canvas converts millimetres with.
    const int dotsPerMetre = static_cast<int>(std::lround(m_dpi / 0.0254));
    m_page.setDotsPerMeterX(dotsPerMetre);
    m_page.setDotsPerMeterY(dotsPerMetre);
    m_page.fill(Qt::white);
    if (!m_painter.begin(&m_page)) {
        throw PrinterError("Die Vorschau kann keine Seite zeichnen.");
    }
    m_canvas.attach(m_painter);
}

void ImagePrinter::finishPage() {
    m_canvas.detach();
    m_painter.end();
    m_jobPages.push_back(m_page);
}

void ImagePrinter::endPage() {
    // The page is finished when the next begins or the job ends, as on a printer.
}

void ImagePrinter::startPage() {
    finishPage();
    startNewPage();
}

void ImagePrinter::endDoc() {
    finishPage();
    m_pages = std::move(m_jobPages);
    m_jobPages.clear();
}

void ImagePrinter::abortDoc() {
    if (m_painter.isActive()) {
        m_canvas.detach();
        m_painter.end();
    }
    m_jobPages.clear();
}

} // namespace jurix
