#pragma once

#include "printing/PrintRun.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace jurix {

class JudgeTable;

// The preview of a print run: its sheets page by page, zoomed at will, drawn through the print
// run itself with the printer's offsets and the labels' outlines. "Drucken" accepts the dialog
// (the caller then makes the same job "Etiketten" makes), "Schließen" rejects it.
class TVorschau final : public QDialog {
    Q_OBJECT

public:
    static constexpr int Zoomstufen[] = {50, 75, 100, 150, 200};
    static constexpr int StartZoom = 75;

    TVorschau(const JudgeTable& tabelle, const PrintChoice& auswahl, std::int16_t versatzX,
              std::int16_t versatzY, QWidget* parent = nullptr);

    int seite() const { return m_seite; }
    int seitenzahl() const { return m_seitenzahl; }
    void zeigeSeite(int seite);
    // Percent of the sheet's real size on a screen of 96 dots per inch.
    void setzeZoom(int prozent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void erstelleSteuerelemente();
    void zeichne();

    const JudgeTable& m_tabelle;
    PrintChoice m_auswahl;
    std::int16_t m_versatzX;
    std::int16_t m_versatzY;
    int m_seite = 1;
    int m_seitenzahl = 1;
    int m_zoom = StartZoom;

    QPushButton* m_zurueck = nullptr;
    QPushButton* m_weiter = nullptr;
    QLabel* m_seitenAnzeige = nullptr;
    QComboBox* m_zoomListe = nullptr;
    QScrollArea* m_flaeche = nullptr;
    QLabel* m_bild = nullptr;
};

} // namespace jurix
