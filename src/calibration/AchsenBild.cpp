/*
 * Paints the offset picture in a square of 100 units that fills the widget's shorter side and is
 * centred in the longer one. The red horizontal axis has its arrow at the right, a minus below its
 * left end and a plus below its right end. The green vertical axis has its arrow at the top, a
 * plus beside its top and a minus beside its bottom.
 */
#include "AchsenBild.h"

#include "SetupFarben.h"

#include <QPainter>

#include <algorithm>

namespace jurix {

namespace {

// In a square of 100 units, scaled to the widget and centred in it.
constexpr double Seite = 100;
// The axes end 8 units inside the square, and each one runs through its centre at 50.
constexpr double Rand = 8;
constexpr double Mitte = Seite / 2;
constexpr double Zeichen = 7;  // half the length of a sign's stroke
constexpr double Abstand = 14; // from the axis to the middle of its signs
constexpr double Pfeil = 6;

void minus(QPainter& p, QPointF mitte) {
    p.drawLine(mitte - QPointF(Zeichen, 0), mitte + QPointF(Zeichen, 0));
}

void plus(QPainter& p, QPointF mitte) {
    minus(p, mitte);
    p.drawLine(mitte - QPointF(0, Zeichen), mitte + QPointF(0, Zeichen));
}

} // namespace

AchsenBild::AchsenBild(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void AchsenBild::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: a widget of 200 × 150 gives massstab 1.5, so the square is 150 pixels wide on
    // screen and is shifted 25 pixels right and 0 down.
    const double massstab = std::min(width(), height()) / Seite;
    p.translate((width() - Seite * massstab) / 2, (height() - Seite * massstab) / 2);
    p.scale(massstab, massstab);

    QPen rot(SetupRot, 3, Qt::SolidLine, Qt::FlatCap);
    p.setPen(rot);
    p.drawLine(QPointF(Rand, Mitte), QPointF(Seite - Rand, Mitte));
    // The arrowhead's two short strokes go back from the line's right end, Pfeil units left and
    // Pfeil units up or down.
    p.drawLine(QPointF(Seite - Rand, Mitte), QPointF(Seite - Rand - Pfeil, Mitte - Pfeil));
    p.drawLine(QPointF(Seite - Rand, Mitte), QPointF(Seite - Rand - Pfeil, Mitte + Pfeil));
    // Each sign's centre sits Zeichen in from the axis end, so its stroke starts level with that
    // end: the minus runs from 8 to 22.
    minus(p, QPointF(Rand + Zeichen, Mitte + Abstand));
    plus(p, QPointF(Seite - Rand - Zeichen, Mitte + Abstand));

    QPen gruen(SetupGruen, 3, Qt::SolidLine, Qt::FlatCap);
    p.setPen(gruen);
    // Y grows downwards, so the line goes from the bottom (92) to the top (8), and the arrow at
    // Rand points up.
    p.drawLine(QPointF(Mitte, Seite - Rand), QPointF(Mitte, Rand));
    p.drawLine(QPointF(Mitte, Rand), QPointF(Mitte - Pfeil, Rand + Pfeil));
    p.drawLine(QPointF(Mitte, Rand), QPointF(Mitte + Pfeil, Rand + Pfeil));
    plus(p, QPointF(Mitte + Abstand, Rand + Zeichen));
    minus(p, QPointF(Mitte + Abstand, Seite - Rand - Zeichen));
}

} // namespace jurix
