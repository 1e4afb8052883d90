#pragma once

#include "printing/OffsetFile.h"
#include "printing/PrintState.h"
#include "scaling/WindowScaling.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace jurix {

class AchsenBild;
class FileError;
class Printer;
class Shell;
class SpinEdit;

// The calibration dialog of the current printer: its two print offsets in whole millimetres,
// horizontal (positive to the right) and vertical (positive upwards), a test page to measure
// them by, and "OK" to keep them in the offset file. It is created for one use, scaled, shown
// modally and released; exec() answers 1 after "OK" (saved) and 2 after "Abbruch" (nothing
// saved).
class TStartkartenSetup : public QDialog {
    Q_OBJECT

public:
    static constexpr int ErgebnisOK = 1;
    static constexpr int ErgebnisAbbruch = 2;

    // The dialog works on the printer's current printer and keeps the test page's densities
    // and offsets in `druckStatus`; `versatzdatei` is the offset file, `shell` opens the help.
    TStartkartenSetup(Printer& drucker, PrintState& druckStatus, Shell& shell,
                      std::string versatzdatei = std::string(OffsetFileName),
                      QWidget* parent = nullptr);
    ~TStartkartenSetup() override;

    // Grows the dialog from its design size, once before it is shown, and centres it over the
    // main window.
    void Scalieren();

    // Asked right before the test page's job begins, for instance where a printer that writes
    // a file should put it; false leaves the test print undone.
    void setDruckvorbereitung(std::function<bool()> vorbereitung);

    // Every time the dialog appears it looks the printer up afresh.
    void setVisible(bool visible) override;

public slots:
    // Esc and "Abbruch": nothing is saved.
    void reject() override;

private:
    void buildControls();
    void FormShow();
    void SchalterOKClick();
    void SchalterProbedruckClick();
    void HelpBtnClick();
    void horizontalChange();
    void vertikalChange();

    void zeigeDateifehler(const FileError& fehler);
    void zeigeDruckfehler(const std::u16string& text);
    QWidget* meldungsFenster();

    Printer& m_drucker;
    PrintState& m_druckStatus;
    Shell& m_shell;
    std::string m_versatzdatei;
    std::function<bool()> m_druckvorbereitung;

    // Position of the printer's record in the offset file, or -1 while it has none.
    int InitEintrag = -1;
    // The record found when the dialog appeared; "OK" writes it back with the new offsets.
    std::optional<FoundPrinter> m_eintrag;
    // The printer name as shown, which is also the name a new record gets.
    std::u16string m_druckername;

    QGroupBox* m_gruppeDrucker = nullptr;
    QLabel* m_druckernameLabel = nullptr;
    QGroupBox* m_gruppeEinstellungen = nullptr;
    SpinEdit* m_horizontal = nullptr;
    SpinEdit* m_vertikal = nullptr;
    AchsenBild* m_image1 = nullptr;
    QPushButton* m_schalterProbedruck = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    QPushButton* m_schalterOK = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_helpBtn = nullptr;

    // Every control with its design bounds, for the scaling.
    std::vector<std::pair<QWidget*, WindowRect>> m_entwurf;
    // The coloured labels and fields carry a font of their own, which the scaling grows with
    // the controls rather than with the dialog.
    std::vector<QWidget*> m_eigeneSchrift;
};

} // namespace jurix
