/*
 * Renders one preview page by running the real print run into an image printer, limited to that
 * page's rows, and then painting the sheet's dashed label outlines over the first image it
 * produced. The outlines go from millimetres to pixels at the same dpi the printer used, so they
 * line up with what the run drew.
 */
#include "preview/Vorschauseite.h"

#include "platform/qt/ImagePrinter.h"
#include "printing/PreviewPlan.h"

#include <QPainter>
#include <QPen>

namespace jurix {
namespace {

const QColor UmrissFarbe(170, 190, 220);

void zeichneUmrisse(QImage& bild, const SheetFormat& format, std::int16_t versatzX,
                    std::int16_t versatzY, int dpi) {
    QPainter painter(&bild);
    QPen stift(UmrissFarbe);
    stift.setStyle(Qt::DashLine);
    // A cosmetic pen keeps its one-pixel width whatever the painter's transform, so the outlines
    // stay thin at every zoom.
    stift.setCosmetic(true);
    painter.setPen(stift);
    // At 96 dpi one millimetre is 96 / 25.4 ≈ 3.78 pixels, so a 70 mm pitch spans about 264.6
    // pixels.
    const double pixelJeMm = dpi / 25.4;
    for (const MmRect& umriss : labelOutlines(format, versatzX, versatzY)) {
        painter.drawRect(QRectF(umriss.x * pixelJeMm, umriss.y * pixelJeMm,
                                umriss.width * pixelJeMm, umriss.height * pixelJeMm));
    }
}

} // namespace

QImage zeichneVorschauseite(const JudgeTable& tabelle, const PrintChoice& auswahl,
                            std::int16_t versatzX, std::int16_t versatzY, int seite, int dpi) {
    ImagePrinter drucker(dpi);
    PrintState state;
    state.offsetX = versatzX;
    state.offsetY = versatzY;
    NoProgress fortschritt;
    const PrintResult ergebnis =
        printLabels(tabelle, drucker, state, pageChoice(tabelle, auswahl, seite), fortschritt);
    // A run that does not end as Printed, or that yields no image, becomes a PrinterError carrying
    // the run's message.
    if (ergebnis.kind != PrintResult::Kind::Printed || drucker.pages().empty()) {
        throw PrinterError(ergebnis.message);
    }
    QImage bild = drucker.pages().front();
    zeichneUmrisse(bild, SheetFormats.at(static_cast<std::size_t>(auswahl.format)), versatzX,
                   versatzY, dpi);
    return bild;
}

} // namespace jurix
