/*
 * Draws the newest camera picture on black, as large as the widget allows with its proportions
 * kept, and outlines the found code's corners over it. zeigeBild and zeigeRahmen only store what
 * they get and ask for a repaint. paintEvent maps the corners from the frame's pixels onto the
 * area where the picture is drawn.
 */
#include "Kamerabild.h"

#include <QPainter>

namespace jurix {
namespace {

const QColor FarbeRahmen(46, 204, 64);
constexpr qreal RahmenBreite = 3;

} // namespace

Kamerabild::Kamerabild(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kamerabild"));
    setMinimumSize(KleinsteBreite, KleinsteHoehe);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent fills the whole rect with black before anything else, so the toolkit need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Kamerabild::zeigeBild(const QImage& bild) {
    m_bild = bild;
    update();
}

void Kamerabild::zeigeRahmen(const QPolygonF& ecken, QSize bildgroesse) {
    m_rahmen = ecken;
    m_bildgroesse = bildgroesse;
    update();
}

// Where the picture stands in the widget: as large as fits, in the middle.
QRectF Kamerabild::bildflaeche() const {
    if (m_bild.isNull()) {
        return {};
    }
    const QSizeF groesse = QSizeF(m_bild.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // Centred in the widget: a 640×480 picture in an 800×800 widget scales to 800×600 and stands
    // at (0, 100).
    return {QPointF((width() - groesse.width()) / 2, (height() - groesse.height()) / 2), groesse};
}

void Kamerabild::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRectF flaeche = bildflaeche();
    if (flaeche.isEmpty()) {
        return;
    }
    painter.drawImage(flaeche, m_bild);
    if (m_rahmen.isEmpty() || m_bildgroesse.isEmpty()) {
        return;
    }
    // The corners are in the frame's pixels; the picture shows the whole frame, smaller.
    QTransform aufBild;
    aufBild.translate(flaeche.left(), flaeche.top());
    // The scale is applied before the shift. A 1280×720 frame drawn at 640×360 halves each corner,
    // then moves it to the picture's top left.
    aufBild.scale(flaeche.width() / m_bildgroesse.width(),
                  flaeche.height() / m_bildgroesse.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(FarbeRahmen, RahmenBreite));
    painter.drawPolygon(aufBild.map(m_rahmen));
}

} // namespace jurix
