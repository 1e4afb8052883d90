#pragma once

#include "checkin/Journal.h"
#include "clubaccount/ClubAccount.h"
#include "clubaccount/ClubAccountModel.h"
#include "judgefiles/MeetEntries.h"
#include "scaling/DialogPlacement.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QTableWidget;

namespace jurix {

class Gestellungsdialoge;
class TextFiles;

// The window "Kampfrichtergestellung" beside the check-in window: for its current session one
// line per club with starts, with the judges the club owes, promised and brought, and who is
// still missing. It shows a ClubAccountModel and hands it the user's choices.
class TKampfrichtergestellung final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::u16string_view Titel = u"Kampfrichtergestellung";

    // The settings and entries lie beside the list `listenPfad` (a file name as the file system
    // has it).
    TKampfrichtergestellung(const std::string& listenPfad, TextFiles& dateien,
                            Gestellungsdialoge& dialoge, QWidget* parent = nullptr);
    // With the system's file dialogs.
    TKampfrichtergestellung(const std::string& listenPfad, TextFiles& dateien, QWidget* parent);
    ~TKampfrichtergestellung() override;

    // Reads the settings and the entries counted before, as the window was left; what could
    // not be read is said.
    void liesGespeichertes();

    // Moves the window beside `fenster` (the check-in window) without covering `freiZuHalten`
    // (its result panel), the window shrunk where the screen leaves no other room, and there
    // again once the window manager has framed it. The check-in window calls it once it has
    // created this one.
    void stelleNeben(const QWidget& fenster, const QWidget& freiZuHalten);

    // What the check-in window shows now: its session (none until one is chosen) and every
    // check-in its station knows. Called after each change there.
    void zeigeAnmeldungen(const std::optional<MeetSession>& abschnitt,
                          std::span<const JournalEntry> eintraege);

    void MeldungenClick();
    void RegelChange();
    void ZeileHinzufuegenClick();
    void ZeileEntfernenClick();
    void AuslandChange();
    void StrafeChange();
    void BerichtClick();

    const AccountSettings& einstellungen() const { return m_modell.settings(); }
    const std::optional<MeetEntries>& meldungen() const { return m_modell.entries(); }

private:
    TKampfrichtergestellung(const std::string& listenPfad, TextFiles& dateien,
                            std::unique_ptr<Gestellungsdialoge> eigene, Gestellungsdialoge* fremde,
                            QWidget* parent);
    void erstelleSteuerelemente();
    QGroupBox* erstelleEinstellungen();
    QHBoxLayout* erstelleUntereZeile();
    void skaliere();
    // Shows what the model holds now.
    void zeige();
    void zeigeEinstellungen();
    // Whether the settings' controls show the settings in force, so that a redraw for a
    // check-in leaves a cell being edited alone.
    bool zeigtEinstellungen() const;
    void zeigeKonto();
    void zeigeHinweise();

    std::string m_listenPfad;
    TextFiles& m_dateien;
    std::unique_ptr<Gestellungsdialoge> m_eigeneDialoge;
    Gestellungsdialoge& m_dialoge;
    ClubAccountModel m_modell;
    BesidePlace m_neben;

    QLabel* m_meldungenText = nullptr;
    QLabel* m_hinweise = nullptr;
    QLabel* m_abschnittText = nullptr;
    QTableWidget* m_konto = nullptr;
    QLabel* m_summe = nullptr;
    QTableWidget* m_regel = nullptr;
    QCheckBox* m_ausland = nullptr;
    QDoubleSpinBox* m_strafe = nullptr;
    QCheckBox* m_alleAbschnitte = nullptr;
};

} // namespace jurix
