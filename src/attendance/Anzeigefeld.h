#pragma once

#include "Anmeldeanzeige.h"

#include "scaling/WindowScaling.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace jurix {

// The large panel that says what became of a scan, read from two metres: its colour first,
// then a large line and smaller ones below, and "in die Liste aufnehmen" where a judge the list
// lacks can be added.
class Anzeigefeld final : public QFrame {
    Q_OBJECT

public:
    explicit Anzeigefeld(QWidget* parent);

    // `aufnehmbar`: the station has a judge to add, so the panel may offer him.
    void zeige(const Anzeige& anzeige, bool aufnehmbar);
    // The panel's own large fonts, grown or shrunk with the window.
    void skaliere(ScaleFactor faktor);

    QPushButton* aufnehmenSchalter() const { return m_aufnehmen; }
    QString ueberschrift() const;
    QString einzelheiten() const;

private:
    QLabel* m_kopf = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_aufnehmen = nullptr;
};

} // namespace jurix
