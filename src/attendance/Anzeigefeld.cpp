#include "Anzeigefeld.h"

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

void setzeSchrift(QWidget* steuerelement, int punkte, bool fett, ScaleFactor faktor) {
    QFont schrift = steuerelement->font();
    schrift.setPointSize(scaleControlFontSize(punkte, faktor));
    schrift.setBold(fett);
    steuerelement->setFont(schrift);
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
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_kopf);
    spalte->addWidget(m_text);
    spalte->addWidget(m_aufnehmen, 0, Qt::AlignCenter);
}

void Anzeigefeld::skaliere(ScaleFactor faktor) {
    setzeSchrift(m_kopf, SchriftKopf, true, faktor);
    setzeSchrift(m_text, SchriftText, false, faktor);
    setzeSchrift(m_aufnehmen, SchriftText, true, faktor);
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
