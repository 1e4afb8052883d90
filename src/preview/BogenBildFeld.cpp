/*
 * Draws a small picture of a label sheet for a format index into SheetFormats and a start label
 * number, repainting after each setter. The positions of the sheet and labels come from
 * sheetInPicture and labelInPicture for the widget's current size. A click is turned back into a
 * label number by labelAtPoint and emitted.
 */
#include "preview/BogenBildFeld.h"

#include "printing/SheetFormat.h"
#include "printing/SheetPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace jurix {
namespace {

const QColor Benutzt(190, 190, 190);
const QColor Frei(Qt::white);
const QColor Startmarke(0, 84, 227);

QRect qrect(const PictureRect& r) {
    return {r.x, r.y, r.width, r.height};
}

} // namespace

BogenBildFeld::BogenBildFeld(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString::fromUtf8("Klick auf ein Etikett: dort beginnt der Druck"));
}

void BogenBildFeld::setzeFormat(int format) {
    m_format = format;
    update();
}

void BogenBildFeld::setzeStart(int start) {
    m_start = start;
    update();
}

void BogenBildFeld::paintEvent(QPaintEvent*) {
    // SheetFormats.at throws when m_format is outside the table.
    const SheetFormat& format = SheetFormats.at(static_cast<std::size_t>(m_format));
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Frei);
    // Shrinking by one keeps the one-pixel outline inside the rectangle, because Qt draws it one
    // pixel wider and taller.
    painter.drawRect(qrect(sheetInPicture(width(), height())).adjusted(0, 0, -1, -1));
    const int anzahl = format.columnsPerSheet * format.rowsPerSheet;
    for (int nummer = 1; nummer <= anzahl; ++nummer) {
        const QRect feld = qrect(labelInPicture(format, nummer, width(), height()));
        painter.setPen(Qt::darkGray);
        // Labels are numbered from 1, and those below the start label are shaded grey. A start
        // beyond the last label turns every label grey and marks none.
        painter.setBrush(nummer < m_start ? Benutzt : Frei);
        painter.drawRect(feld.adjusted(0, 0, -1, -1));
        if (nummer == m_start) {
            painter.setPen(QPen(Startmarke, 2));
            painter.setBrush(Qt::NoBrush);
            // The rectangle is inset so that the two-pixel mark stays inside the label's own
            // outline.
            painter.drawRect(feld.adjusted(1, 1, -2, -2));
        }
    }
}

void BogenBildFeld::mousePressEvent(QMouseEvent* event) {
    const QPoint punkt = event->position().toPoint();
    const int nummer = labelAtPoint(SheetFormats.at(static_cast<std::size_t>(m_format)), punkt.x(),
                                    punkt.y(), width(), height());
    // A number of 0 or below means the click hit no label. The widget does not change m_start
    // itself, so the receiver must call setzeStart.
    if (nummer > 0) {
        emit startGewaehlt(nummer);
    }
}

} // namespace jurix
