/*
 * Draws the picture buttons' icons itself. schaltbildIcon paints one of four drawings, chosen by
 * the Schaltbild value, antialiased onto a transparent square of kSeite pixels and wraps it in an
 * icon; every coordinate below lies in that 32-pixel square.
 */
#include "Schaltbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace jurix {

namespace {

constexpr int kSeite = 32;

void zeichnePlus(QPainter& maler, const QColor& farbe) {
    maler.setPen(QPen(farbe, 6, Qt::SolidLine, Qt::RoundCap));
    // Strokes from 6 to 26 around the centre 16; with the 6-pixel pen and round caps they reach 3
    // pixels further, from 3 to 29.
    maler.drawLine(16, 6, 16, 26);
    maler.drawLine(6, 16, 26, 16);
}

void zeichneMinus(QPainter& maler, const QColor& farbe) {
    maler.setPen(QPen(farbe, 6, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(6, 16, 26, 16);
}

void zeichneSortieren(QPainter& maler) {
    // Bars growing from top to bottom and an arrow pointing down: the order of the list.
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(40, 70, 160));
    for (int i = 0; i < 4; ++i) {
        // Four bars 7 pixels apart, at y 4, 11, 18 and 25, widening by 4 pixels each, from 6 to
        // 18, all 4 high.
        maler.drawRect(4, 4 + i * 7, 6 + i * 4, 4);
    }
    QPainterPath pfeil;
    pfeil.moveTo(24, 4);
    pfeil.lineTo(24, 20);
    maler.setPen(QPen(QColor(40, 70, 160), 3));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(pfeil);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(40, 70, 160));
    // The arrowhead spans y 19 to 29 and overlaps the shaft, which ends at 20, so the two join
    // without a gap.
    const QPointF spitze[] = {{17, 19}, {31, 19}, {24, 29}};
    maler.drawPolygon(spitze, 3);
}

void zeichneEtiketten(QPainter& maler) {
    // A label with a small code in its corner.
    maler.setPen(QPen(QColor(90, 90, 90), 1.5));
    maler.setBrush(Qt::white);
    maler.drawRoundedRect(QRectF(2, 6, 28, 20), 3, 3);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    // Each 1 is a black module of 2 by 2 pixels at (5 + 2c, 9 + 2r): a 10-pixel block from (5, 9)
    // inside the label's rectangle.
    const int module[5][5] = {
        {1, 1, 1, 0, 1}, {1, 0, 1, 1, 0}, {1, 1, 1, 0, 1}, {0, 1, 0, 1, 1}, {1, 0, 1, 1, 0}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (module[r][c] != 0) {
                maler.drawRect(5 + c * 2, 9 + r * 2, 2, 2);
            }
        }
    }
    maler.setBrush(QColor(90, 90, 90));
    // Three grey lines to the right of the code stand for the label's text.
    maler.drawRect(18, 10, 9, 2);
    maler.drawRect(18, 15, 7, 2);
    maler.drawRect(18, 20, 9, 2);
}

} // namespace

QIcon schaltbildIcon(Schaltbild bild) {
    QPixmap bildchen(kSeite, kSeite);
    bildchen.fill(Qt::transparent);
    QPainter maler(&bildchen);
    maler.setRenderHint(QPainter::Antialiasing);
    switch (bild) {
    case Schaltbild::ZeileNeu:
        zeichnePlus(maler, QColor(0, 140, 60));
        break;
    case Schaltbild::ZeileWeg:
        zeichneMinus(maler, QColor(200, 30, 30));
        break;
    case Schaltbild::Sortieren:
        zeichneSortieren(maler);
        break;
    case Schaltbild::Etiketten:
        zeichneEtiketten(maler);
        break;
    }
    // Painting ends before the pixmap becomes the icon, so the icon gets the finished picture.
    maler.end();
    return QIcon(bildchen);
}

} // namespace jurix
