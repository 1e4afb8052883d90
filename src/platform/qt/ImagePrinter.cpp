#include "platform/qt/ImagePrinter.h"

#include <QPageSize>

#include <cmath>

namespace jurix {

namespace {

constexpr double MillimeterJeZoll = 25.4;

} // namespace

void BildDrucker::beginDoc() {
    abortDoc();
    neueSeite();
}

void BildDrucker::neueSeite() {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    m_seite = QImage(static_cast<int>(std::lround(mm.width() * m_dpi / MillimeterJeZoll)),
                     static_cast<int>(std::lround(mm.height() * m_dpi / MillimeterJeZoll)),
                     QImage::Format_RGB32);
    // The image's density is what the canvas converts millimetres with.
    const int punkteJeMeter = static_cast<int>(std::lround(m_dpi / 0.0254));
    m_seite.setDotsPerMeterX(punkteJeMeter);
    m_seite.setDotsPerMeterY(punkteJeMeter);
    m_seite.fill(Qt::white);
    if (!m_painter.begin(&m_seite)) {
        throw PrinterError("Die Vorschau kann keine Seite zeichnen.");
    }
    m_canvas.attach(m_painter);
}

void BildDrucker::seiteFertig() {
    m_canvas.detach();
    m_painter.end();
    m_entstehend.push_back(m_seite);
}

void BildDrucker::endPage() {
    // The page is finished when the next begins or the job ends, as on a printer.
}

void BildDrucker::startPage() {
    seiteFertig();
    neueSeite();
}

void BildDrucker::endDoc() {
    seiteFertig();
    m_seiten = std::move(m_entstehend);
    m_entstehend.clear();
}

void BildDrucker::abortDoc() {
    if (m_painter.isActive()) {
        m_canvas.detach();
        m_painter.end();
    }
    m_entstehend.clear();
}

} // namespace jurix
