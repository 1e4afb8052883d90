#include "Anzeigefeld.h"

#include "scaling/DialogPlacement.h"
#include "widgets/Fensterteile.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace jurix {
namespace {

const char* const TextAufnehmen = "in die Liste auf&nehmen";

// Design sizes in points before the scaling: the panel is read from two metres.
constexpr int SchriftKopf = 30;
constexpr int SchriftText = 16;

const QColor FarbeGruen(27, 124, 44);
const QColor FarbeGelb(250, 204, 21);
const QColor FarbeRot(192, 28, 40);
const QColor FarbeNeutral(224, 228, 235);

QLabel* zeile(QWidget* eltern, const char* name) {
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

Anzeigefeld::Anzeigefeld(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Anzeige"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    m_kopf = zeile(this, "AnzeigeKopf");
    m_text = zeile(this, "AnzeigeText");
    m_text->setTextFormat(Qt::PlainText);
    m_aufnehmen = knopf(this, "SchalterAufnehmen", TextAufnehmen);
    // Reached with Tab and pressed with Enter as well as with a click.
    m_aufnehmen->setAutoDefault(true);
    m_aufnehmen->hide();
    // The result and the button stand out; their size follows the window's scaling.
    for (QWidget* fett : {static_cast<QWidget*>(m_kopf), static_cast<QWidget*>(m_aufnehmen)}) {
        QFont schrift = fett->font();
        schrift.setBold(true);
        fett->setFont(schrift);
    }
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_kopf);
    spalte->addWidget(m_text);
    spalte->addWidget(m_aufnehmen, 0, Qt::AlignCenter);
}

void Anzeigefeld::skaliere(ScaleFactor faktor) {
    scaleControlFont(*m_kopf, SchriftKopf, faktor);
    scaleControlFont(*m_text, SchriftText, faktor);
    scaleControlFont(*m_aufnehmen, SchriftText, faktor);
}

void Anzeigefeld::zeige(const Anzeige& anzeige, bool aufnehmbar) {
    QColor grund = FarbeNeutral;
    QColor schrift = Qt::black;
    switch (anzeige.farbe) {
    case Anzeigefarbe::Gruen:
        grund = FarbeGruen;
        schrift = Qt::white;
        break;
    case Anzeigefarbe::Gelb:
        grund = FarbeGelb;
        break;
    case Anzeigefarbe::Rot:
        grund = FarbeRot;
        schrift = Qt::white;
        break;
    case Anzeigefarbe::Neutral:
        break;
    }
    QPalette farben = palette();
    farben.setColor(QPalette::Window, grund);
    farben.setColor(QPalette::WindowText, schrift);
    setPalette(farben);
    m_kopf->setPalette(farben);
    m_text->setPalette(farben);
    m_kopf->setText(qs(anzeige.ueberschrift));
    m_text->setText(qs(anzeige.einzelheiten));
    m_aufnehmen->setVisible(anzeige.aufnehmen && aufnehmbar);
    // Drawn now, not when the event loop comes round: the judge is waiting for it.
    repaint();
}

QString Anzeigefeld::ueberschrift() const {
    return m_kopf->text();
}

QString Anzeigefeld::einzelheiten() const {
    return m_text->text();
}

} // namespace jurix
