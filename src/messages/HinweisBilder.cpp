/*
 * Draws the message pictures and the button glyphs with QPainter, so the program needs no image
 * files. Each picture is a function that paints on a 100-unit square grid. bildDrawing and
 * glyphDrawing pick that function for an enum value. render then paints it into a transparent
 * square pixmap of the requested side. hinweisBildPixmap returns that pixmap, and
 * schalterGlyphIcon wraps a kGlyphSize one in an icon.
 */
#include "messages/HinweisBilder.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <numbers>

namespace jurix {

namespace {

// Every drawing is made on a 100 × 100 grid and scaled to the wanted size, so one drawing
// serves the large message pictures and the small button glyphs alike.
constexpr double kGrid = 100.0;

using Drawing = std::function<void(QPainter&)>;

// Scales the 100-unit grid to the requested side. For a side of 74, the factor is 0.74, so the
// grid centre at 50 lands on pixel 37.
QPixmap render(int side, const Drawing& draw) {
    QPixmap pixmap(side, side);
    // A new QPixmap has undefined contents, so it is cleared first to leave only the drawing
    // visible.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / kGrid, side / kGrid);
    draw(painter);
    return pixmap;
}

// Round caps and joins keep thick strokes, such as the 14-wide tick, from ending in square
// corners.
QPen thickPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void drawSymbolText(QPainter& painter, const QRectF& box, const QString& text,
                    const QColor& colour) {
    // The font families give a fallback sans-serif font where the first one is not installed.
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    // The glyph height is 80 % of the box, truncated. A box 92 high gives 73 grid units, which the
    // painter's scale then shrinks like every other stroke.
    font.setPixelSize(static_cast<int>(box.height() * 0.8));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The disc spans 4 to 96 so that the 3-wide outline, half of which lies outside the ellipse, stays
// within the 100-unit grid.
void drawDisc(QPainter& painter, const QColor& fill) {
    painter.setPen(QPen(fill.darker(140), 3));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(4, 4, 92, 92));
}

// Pictures of the message kinds.

void drawAusrufezeichen(QPainter& painter) {
    const QPolygonF triangle({QPointF(50, 6), QPointF(96, 90), QPointF(4, 90)});
    painter.setPen(thickPen(QColor(90, 70, 0), 4));
    painter.setBrush(QColor(255, 214, 0));
    painter.drawPolygon(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(44, 30, 12, 38), 5, 5);
    painter.drawEllipse(QRectF(43.5, 73, 13, 12));
}

void drawHand(QPainter& painter) {
    // A stop sign with a raised open hand.
    QPolygonF octagon;
    // The corners start at 22.5° and step by 45°, which gives the octagon flat edges at the top,
    // bottom and sides. Corner 0 lies at about (92.5, 67.6): 50 + 46·cos 22.5° and 50 + 46·sin
    // 22.5°.
    for (int corner = 0; corner < 8; ++corner) {
        const double angle = (22.5 + 45.0 * corner) * std::numbers::pi / 180.0;
        octagon << QPointF(50 + 46 * std::cos(angle), 50 + 46 * std::sin(angle));
    }
    painter.setPen(QPen(QColor(120, 0, 0), 3));
    painter.setBrush(QColor(210, 20, 20));
    painter.drawPolygon(octagon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(33, 45, 34, 32), 9, 9); // palm
    const double fingerLeft[] = {34, 42.5, 51, 59.5};
    const double fingerTop[] = {27, 21, 21, 27};
    for (int finger = 0; finger < 4; ++finger) {
        painter.drawRoundedRect(QRectF(fingerLeft[finger], fingerTop[finger], 7, 30), 3.5, 3.5);
    }
    // The thumb is drawn in a rotated frame around its base at (33, 62). save and restore keep
    // that rotation from reaching any later drawing.
    painter.save();
    painter.translate(33, 62);
    painter.rotate(-40);
    painter.drawRoundedRect(QRectF(-4, -22, 8, 24), 4, 4); // thumb
    painter.restore();
}

void drawAuskunft(QPainter& painter) {
    drawDisc(painter, QColor(30, 90, 220));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(43, 18, 14, 14));
    painter.drawRoundedRect(QRectF(43, 40, 14, 42), 4, 4);
}

void drawFragezeichen(QPainter& painter) {
    drawDisc(painter, QColor(30, 90, 220));
    drawSymbolText(painter, QRectF(0, 4, 100, 92), QStringLiteral("?"), Qt::white);
}

// Button glyphs.

void drawTick(QPainter& painter, double offset, const QColor& colour) {
    painter.setPen(thickPen(colour, 14));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        QPolygonF({QPointF(12 + offset, 52), QPointF(38 + offset, 78), QPointF(88 + offset, 20)}));
}

void drawNoEntry(QPainter& painter) {
    drawDisc(painter, QColor(210, 20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(20, 42, 60, 16));
}

void drawCross(QPainter& painter, const QColor& colour, double inset, double width) {
    painter.setPen(thickPen(colour, width));
    painter.drawLine(QPointF(inset, inset), QPointF(100 - inset, 100 - inset));
    painter.drawLine(QPointF(100 - inset, inset), QPointF(inset, 100 - inset));
}

void drawClose(QPainter& painter) {
    // An open door with an arrow leading out.
    painter.setPen(QPen(QColor(90, 60, 20), 5));
    painter.setBrush(QColor(190, 140, 80));
    painter.drawRect(QRectF(10, 8, 44, 84));
    painter.setPen(thickPen(QColor(20, 120, 20), 10));
    painter.drawLine(QPointF(40, 50), QPointF(88, 50));
    painter.drawPolyline(QPolygonF({QPointF(72, 34), QPointF(90, 50), QPointF(72, 66)}));
}

void drawAbort(QPainter& painter) {
    drawDisc(painter, QColor(210, 20, 20));
    drawCross(painter, Qt::white, 32, 12);
}

void drawRetry(QPainter& painter) {
    painter.setPen(thickPen(QColor(20, 120, 20), 12));
    painter.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise. The arc starts at 60°
    // and runs 290° to 350°, which leaves a gap at the upper right.
    painter.drawArc(QRectF(16, 16, 68, 68), 60 * 16, 290 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 120, 20));
    // The arrowhead sits where the arc starts: its 60° point on the 34 radius lies at about (67,
    // 21).
    painter.drawPolygon(QPolygonF({QPointF(54, 2), QPointF(80, 20), QPointF(52, 34)}));
}

void drawIgnore(QPainter& painter) {
    // An arrow jumping over an obstacle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 120, 120));
    painter.drawRect(QRectF(44, 58, 12, 32));
    painter.setPen(thickPen(QColor(30, 90, 220), 10));
    painter.setBrush(Qt::NoBrush);
    QPainterPath jump(QPointF(10, 80));
    jump.cubicTo(QPointF(20, 10), QPointF(80, 10), QPointF(88, 70));
    painter.drawPath(jump);
    painter.drawPolyline(QPolygonF({QPointF(72, 62), QPointF(88, 74), QPointF(96, 56)}));
}

// Keins, and any value outside the enum, yield an empty function. Callers test for this before
// rendering.
Drawing bildDrawing(HinweisBild bild) {
    switch (bild) {
    case HinweisBild::Ausrufezeichen:
        return drawAusrufezeichen;
    case HinweisBild::Hand:
        return drawHand;
    case HinweisBild::Auskunft:
        return drawAuskunft;
    case HinweisBild::Fragezeichen:
        return drawFragezeichen;
    case HinweisBild::Keins:
        break;
    }
    return {};
}

// Lambdas supply the glyphs that reuse a shared routine with their own colour or size.
Drawing glyphDrawing(SchalterGlyph glyph) {
    switch (glyph) {
    case SchalterGlyph::Tick:
        return [](QPainter& p) {
            drawTick(p, 0, QColor(20, 140, 20));
        };
    case SchalterGlyph::NoEntry:
        return drawNoEntry;
    case SchalterGlyph::QuestionMark:
        return [](QPainter& p) {
            drawSymbolText(p, QRectF(0, 0, 100, 100), QStringLiteral("?"), QColor(30, 90, 220));
        };
    case SchalterGlyph::Cancel:
        return [](QPainter& p) {
            drawCross(p, QColor(210, 20, 20), 18, 16);
        };
    case SchalterGlyph::Close:
        return drawClose;
    case SchalterGlyph::Abort:
        return drawAbort;
    case SchalterGlyph::Retry:
        return drawRetry;
    case SchalterGlyph::Ignore:
        return drawIgnore;
    case SchalterGlyph::All:
        return [](QPainter& p) {
            // The "All" glyph draws two ticks, shifted by −4 and +22, and shrinks the grid to 85 %
            // so that the right tick still fits. Its far point at 88 + 22 = 110 becomes 93.5.
            p.scale(0.85, 0.85);
            drawTick(p, -4, QColor(20, 140, 20));
            drawTick(p, 22, QColor(20, 140, 20));
        };
    }
    // Reached only for a value outside the enum, which gives an empty icon.
    return {};
}

} // namespace

QPixmap hinweisBildPixmap(HinweisBild bild, int side) {
    const Drawing drawing = bildDrawing(bild);
    // An empty pixmap is returned when there is no picture or when the side is zero or negative.
    // THinweis passes the smaller side of its picture label.
    if (!drawing || side <= 0) {
        return {};
    }
    return render(side, drawing);
}

QIcon schalterGlyphIcon(SchalterGlyph glyph) {
    const Drawing drawing = glyphDrawing(glyph);
    // The icon is always built at kGlyphSize. The buttons set that same icon size, so Qt does not
    // have to rescale it.
    return drawing ? QIcon(render(kGlyphSize, drawing)) : QIcon();
}

} // namespace jurix
