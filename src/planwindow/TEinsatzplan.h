#pragma once

#include "dutyplan/DutyPlanModel.h"
#include "scaling/DialogPlacement.h"

#include <QDialog>

#include <memory>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace jurix {

class Einsatzplandialoge;
class TextFiles;

// The window "Einsatzplan": the positions of a session with lane, judge, club, whether he is
// checked in and how he came there, open positions in red. The organiser picks a position and
// a qualified candidate (searching by name as at the check-in), clears or fixes a position,
// and asks for the proposal. The window only shows the plan model and hands it the user's
// choices; the model keeps every change on the disk at once, and the check-in window may show
// the same model.
class TEinsatzplan final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::u16string_view Titel = u"Einsatzplan";
    // The window as it was designed, in pixels before the scaling: the table of positions and
    // the candidates beside it.
    static constexpr int EntwurfBreite = 900;
    static constexpr int EntwurfHoehe = 560;

    // The model must outlive the window; `dateien` writes the files the user saves.
    TEinsatzplan(DutyPlanModel& plan, TextFiles& dateien, Einsatzplandialoge& dialoge,
                 QWidget* parent = nullptr);
    // With the system's file dialogs.
    TEinsatzplan(DutyPlanModel& plan, TextFiles& dateien, QWidget* parent);
    ~TEinsatzplan() override;

    // Moves the window beside `fenster` (the check-in window) without covering `freiZuHalten`
    // (its result panel), and there again once the window manager has framed it.
    void stelleNeben(const QWidget& fenster, const QWidget& freiZuHalten);

    void AbschnittChange();
    void BahnenChange();
    void MeldungenClick();
    void VorlageClick();
    void PositionWahl();
    void SucheChange();
    // Puts the chosen candidate at the chosen position; Enter in the search line or a double
    // click on a candidate does the same.
    void EinteilenClick();
    void FreigebenClick();
    void FesthaltenClick();
    void VorschlagClick();
    void SpeichernClick();

private:
    TEinsatzplan(DutyPlanModel& plan, TextFiles& dateien,
                 std::unique_ptr<Einsatzplandialoge> eigene, Einsatzplandialoge* fremde,
                 QWidget* parent);
    void erstelleSteuerelemente();
    void verbinde();
    void skaliere();
    // Draws the model as it stands, keeping the chosen position.
    void zeige();
    void zeigeKandidaten();
    // The chosen position's index, none without one.
    std::optional<std::size_t> position() const;
    // Runs a change of the model; what it refuses or could not keep is said.
    template <typename Aenderung> void aendere(Aenderung aenderung);

    DutyPlanModel& m_plan;
    TextFiles& m_dateien;
    std::unique_ptr<Einsatzplandialoge> m_eigeneDialoge;
    Einsatzplandialoge& m_dialoge;
    int m_zuhoerer = 0;
    BesidePlace m_neben;
    std::vector<Candidate> m_kandidaten;

    QSpinBox* m_abschnitt = nullptr;
    QLabel* m_abschnittText = nullptr;
    QSpinBox* m_bahnen = nullptr;
    QLabel* m_meldungen = nullptr;
    QLabel* m_hinweise = nullptr;
    QTableWidget* m_positionen = nullptr;
    QLabel* m_offen = nullptr;
    QLineEdit* m_suche = nullptr;
    QListWidget* m_kandidatenListe = nullptr;
    QPushButton* m_einteilen = nullptr;
    QPushButton* m_freigeben = nullptr;
    QPushButton* m_festhalten = nullptr;
};

} // namespace jurix
