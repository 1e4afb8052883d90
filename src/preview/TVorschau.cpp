/*
 * Dialog that previews one page at a time of a print job for a table, a print choice and x/y
 * offsets. The page count is fixed at construction. zeigeSeite clamps the page and updates the
 * label and buttons, setzeZoom keeps the zoom list in step, and both end in zeichne, which renders
 * the page at a dpi derived from the zoom and the screen's pixel ratio. The Drucken button accepts
 * the dialog and Schließen rejects it, so the caller decides from the result. Ctrl with + or -
 * steps the zoom, and Page Up/Down turn pages.
 */
#include "preview/TVorschau.h"

#include "platform/Printer.h"
#include "preview/Vorschauseite.h"
#include "printing/PreviewPlan.h"
#include "widgets/Fensterteile.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace jurix {
namespace {

// The pixels per inch that a zoom of 100 percent stands for.
constexpr int BildschirmDpi = 96;

const char* const Titel = "Vorschau";
const char* const TextZurueck = "◀  vorige Seite";
const char* const TextWeiter = "nächste Seite  ▶";
const char* const TextSeite = "Seite %1 von %2";
const char* const TextDrucken = "Drucken";
const char* const TextSchliessen = "Schließen";

} // namespace

TVorschau::TVorschau(const JudgeTable& tabelle, const PrintChoice& auswahl, std::int16_t versatzX,
                     std::int16_t versatzY, QWidget* parent)
    : QDialog(parent), m_tabelle(tabelle), m_auswahl(auswahl), m_versatzX(versatzX),
      m_versatzY(versatzY), m_seitenzahl(jurix::pageCount(tabelle, auswahl)) {
    setObjectName(QStringLiteral("TVorschau"));
    setWindowTitle(text(Titel));
    // The controls must exist before zeigeSeite, which writes into the page label and the buttons.
    erstelleSteuerelemente();
    // Most of the screen, so that a whole sheet fits at the start zoom on a laptop as well.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect frei = bildschirm->availableGeometry();
        // For example, with 1920x1040 available, the dialog becomes min(1728, 1000) = 1000 by 936.
        // Without a primary screen, it keeps Qt's default size.
        resize(std::min(frei.width() * 9 / 10, 1000), frei.height() * 9 / 10);
    }
    zeigeSeite(1);
}

void TVorschau::erstelleSteuerelemente() {
    m_zurueck = new QPushButton(text(TextZurueck), this);
    m_zurueck->setObjectName(QStringLiteral("SchalterZurueck"));
    m_weiter = new QPushButton(text(TextWeiter), this);
    m_weiter->setObjectName(QStringLiteral("SchalterWeiter"));
    m_seitenAnzeige = new QLabel(this);
    m_seitenAnzeige->setObjectName(QStringLiteral("Seitenanzeige"));
    m_zoomListe = new QComboBox(this);
    m_zoomListe->setObjectName(QStringLiteral("Zoom"));
    // Each level's percentage is stored as item data, so a level is found by its value rather than
    // by its text.
    for (const int prozent : Zoomstufen) {
        m_zoomListe->addItem(QStringLiteral("%1 %").arg(prozent), prozent);
    }
    m_zoomListe->setCurrentIndex(m_zoomListe->findData(m_zoom));

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(m_zurueck);
    leiste->addWidget(m_seitenAnzeige);
    leiste->addWidget(m_weiter);
    leiste->addStretch();
    leiste->addWidget(m_zoomListe);

    // The label has no parent here; setWidget gives it to the scroll area.
    m_bild = new QLabel;
    m_bild->setObjectName(QStringLiteral("Seitenbild"));
    m_bild->setAlignment(Qt::AlignCenter);
    m_flaeche = new QScrollArea(this);
    m_flaeche->setWidget(m_bild);
    // With a resizable widget, the centred label fills a large viewport, and scroll bars appear
    // when the page is bigger.
    m_flaeche->setWidgetResizable(true);
    m_flaeche->setAlignment(Qt::AlignCenter);
    m_flaeche->setBackgroundRole(QPalette::Dark);

    auto* drucken = new QPushButton(text(TextDrucken), this);
    drucken->setObjectName(QStringLiteral("SchalterDrucken"));
    auto* schliessen = new QPushButton(text(TextSchliessen), this);
    schliessen->setObjectName(QStringLiteral("SchalterSchliessen"));
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(drucken);
    unten->addWidget(schliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(m_flaeche, 1);
    spalte->addLayout(unten);

    // The buttons step one page, and zeigeSeite clamps the result.
    connect(m_zurueck, &QPushButton::clicked, this, [this] { zeigeSeite(m_seite - 1); });
    connect(m_weiter, &QPushButton::clicked, this, [this] { zeigeSeite(m_seite + 1); });
    // activated fires only on the user's choice, so setzeZoom setting the index does not call back
    // into itself.
    connect(m_zoomListe, &QComboBox::activated, this,
            [this] { setzeZoom(m_zoomListe->currentData().toInt()); });
    connect(drucken, &QPushButton::clicked, this, &QDialog::accept);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    // Enter closes the dialog rather than starting to print.
    schliessen->setDefault(true);
}

void TVorschau::zeigeSeite(int seite) {
    // Whatever page is asked for ends up between 1 and the page count.
    m_seite = std::clamp(seite, 1, m_seitenzahl);
    m_seitenAnzeige->setText(text(TextSeite).arg(m_seite).arg(m_seitenzahl));
    // At the first or the last page, the button that would leave the range is disabled.
    m_zurueck->setEnabled(m_seite > 1);
    m_weiter->setEnabled(m_seite < m_seitenzahl);
    zeichne();
}

void TVorschau::setzeZoom(int prozent) {
    m_zoom = prozent;
    // This keeps the list showing the level when the zoom comes from the keyboard.
    m_zoomListe->setCurrentIndex(m_zoomListe->findData(prozent));
    zeichne();
}

void TVorschau::zeichne() {
    // Drawn at the screen's own pixels, so that small text stays sharp on a dense screen.
    const double verhaeltnis = devicePixelRatioF();
    // For example, 150 percent on a screen with ratio 2 gives round(96 × 1.5 × 2) = 288 dpi.
    const int dpi = static_cast<int>(std::lround(BildschirmDpi * m_zoom / 100.0 * verhaeltnis));
    try {
        QPixmap seite = QPixmap::fromImage(
            zeichneVorschauseite(m_tabelle, m_auswahl, m_versatzX, m_versatzY, m_seite, dpi));
        // With the ratio set on the pixmap, it shows at its logical zoomed size: 288 dpi at ratio
        // 2 appears as 144.
        seite.setDevicePixelRatio(verhaeltnis);
        m_bild->setPixmap(seite);
    } catch (const PrinterError& fehler) {
        m_bild->setText(QString::fromUtf8(fehler.what()));
    }
}

void TVorschau::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) &&
        (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        const int schritt = event->key() == Qt::Key_Plus ? 1 : -1;
        // The step starts from the list's current index and stops at either end, so + at the
        // largest level keeps it.
        const int stufe = std::clamp(m_zoomListe->currentIndex() + schritt, 0,
                                     static_cast<int>(std::size(Zoomstufen)) - 1);
        setzeZoom(Zoomstufen[stufe]);
        return;
    }
    switch (event->key()) {
    case Qt::Key_PageDown:
        zeigeSeite(m_seite + 1);
        return;
    case Qt::Key_PageUp:
        zeigeSeite(m_seite - 1);
        return;
    default:
        // Other keys go to QDialog, so keys such as Escape keep their usual effect.
        QDialog::keyPressEvent(event);
    }
}

} // namespace jurix
