#include "preview/Vorschauseite.h"

#include "platform/qt/ImagePrinter.h"
#include "printing/PreviewPlan.h"

#include <QPainter>
#include <QPen>

namespace jurix {
namespace {

const QColor UmrissFarbe(170, 190, 220);

// The preview needs no progress display: a page is drawn in a moment.
class OhneFortschritt final : public DruckFortschritt {
public:
    void beginne(int) override {}
    void setzePosition(int) override {}
    void verarbeiteEreignisse() override {}
    void beende() override {}
};

void zeichneUmrisse(QImage& bild, const Etikettenformat& format, std::int16_t versatzX,
                    std::int16_t versatzY, int dpi) {
    QPainter painter(&bild);
    QPen stift(UmrissFarbe);
    stift.setStyle(Qt::DashLine);
    stift.setCosmetic(true);
    painter.setPen(stift);
    const double pixelJeMm = dpi / 25.4;
    for (const MmRechteck& umriss : etikettUmrisse(format, versatzX, versatzY)) {
        painter.drawRect(QRectF(umriss.x * pixelJeMm, umriss.y * pixelJeMm,
                                umriss.breite * pixelJeMm, umriss.hoehe * pixelJeMm));
    }
}

} // namespace

QImage zeichneVorschauseite(const JudgeTable& tabelle, const DruckAuswahl& auswahl,
                            std::int16_t versatzX, std::int16_t versatzY, int seite, int dpi) {
    ImagePrinter drucker(dpi);
    PrintState state;
    state.VersatzX = versatzX;
    state.VersatzY = versatzY;
    OhneFortschritt fortschritt;
    const DruckErgebnis ergebnis = druckeEtiketten(
        tabelle, drucker, state, seitenAuswahl(tabelle, auswahl, seite), fortschritt);
    if (ergebnis.art != DruckErgebnis::Art::Gedruckt || drucker.pages().empty()) {
        throw PrinterError(ergebnis.meldung);
    }
    QImage bild = drucker.pages().front();
    zeichneUmrisse(bild, Etikettenformate.at(static_cast<std::size_t>(auswahl.format)), versatzX,
                   versatzY, dpi);
    return bild;
}

} // namespace jurix
