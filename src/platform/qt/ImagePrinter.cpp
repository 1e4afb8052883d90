#include "platform/qt/ImagePrinter.h"

#include <QPageSize>

#include <cmath>

namespace jurix {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr const char* MessageCannotDraw = "Die Vorschau kann keine Seite zeichnen.";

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
    if (!startPainting(&m_page)) {
        throw PrinterError(MessageCannotDraw);
    }
}

void ImagePrinter::finishPage() {
    stopPainting();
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
    if (printing()) {
        stopPainting();
    }
    m_jobPages.clear();
}

} // namespace jurix
