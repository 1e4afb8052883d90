#pragma once

#include "shared/PrintState.h"
#include "table/TableEditor.h"

#include <QWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace jurix {

class Dateidrucker;
class Dialoge;
class JudgeTableModel;
class Printer;
class Shell;
class StringGrid;
class TextFiles;
struct WindowRect;

// The main window: the judge table with its buttons, the printer group and the label group.
// It forwards every event to the rules of the table and the printing and shows their results.
class TQRDruck final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::u16string_view Fenstertitel =
        u"NORVELA   \u2013    QR-Codes f\u00fcr Kampfrichter      (Vers. 3)";

    // The window prints on `drucker`'s current printer; `dateidrucker` tells which of its
    // printers write a file.
    TQRDruck(Printer& drucker, Dateidrucker& dateidrucker, Shell& shell, Dialoge& dialoge,
             TextFiles& dateien, QWidget* parent = nullptr);
    ~TQRDruck() override;

    // The first activation: scaling, printer list, one fresh row, focus on "Ende". Runs once.
    void FormActivate();
    // The window scaling and the rest of the run-time layout.
    void Scalieren();

    void SchalterOKClick();
    void SchalterDateiClick();
    void LiesCSVDatei(const QString& datei);
    void SchalterSortierenClick();
    void BedienungFreigeben(bool frei);
    void SchalterSpeichernClick();
    void SchreibeCSVDatei(const QString& datei);
    void ZeileEinfuegenClick();
    void ZeileLoeschenClick();
    void StringGrid1SelectCell(int aCol, int aRow, bool& canSelect);
    void StringGrid1KeyDown(int key);
    void StringGrid1MouseDown(MouseButton button, int aCol, int aRow);
    void EtikettenformatChange();

    void SetzeDrucker();
    void ComboBoxDruckerChange();
    void SchalterDruckerClick();
    // Opens the offset setup dialog for the current printer and returns its result, 1 for "OK".
    int kalibrieren();
    void Schalter_kalibrierenClick();
    void HelpBtnClick();
    void SchalterAusdruckClick();

    TableEditor& tabelle() { return m_editor; }
    PrintState& druckZustand() { return m_druckZustand; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void erstelleSteuerelemente();
    void erstelleGruppeDrucker();
    void erstelleGruppeEtiketten();
    void verbindeEreignisse();
    void entwurf(QWidget* steuerelement, const WindowRect& grenzen, bool eigeneSchrift = false);
    void richteEtikettenGruppeAus();
    class Fortschritt;

    void fuelleDruckerliste();
    // After a printer vanished: the platform's list and the window's list read anew, the
    // current printer shown as the selection rules say.
    void druckerlisteErneuern();
    // Where a printer that writes a file puts the next job; false when the user cancels.
    bool frageDruckdatei();
    int druckerPosition(const QString& name) const;
    void waehleDruckerEintrag(const QString& name);

    // The grid and the buttons around it show what the table rules decided.
    void tabelleNeuZeigen();
    void zeigeZeilenSchalter();
    void folgeFokus();
    // Runs a user action; a file failure ends it and is shown in the standard error box.
    void handlung(const std::function<void()>& aktion);

    Printer& m_drucker;
    Dateidrucker& m_dateidrucker;
    Shell& m_shell;
    Dialoge& m_dialoge;
    TextFiles& m_dateien;
    TableEditor m_editor;
    PrintState m_druckZustand;
    bool m_aktiviert = false;

    struct Entwurf {
        QWidget* steuerelement;
        int left, top, width, height;
        bool eigeneSchrift;
    };
    std::vector<Entwurf> m_entwurf;

    JudgeTableModel* m_modell = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QPushButton* SchalterSpeichern = nullptr;
    QPushButton* SchalterSortieren = nullptr;
    QPushButton* ZeileEinfuegen = nullptr;
    QPushButton* ZeileLoeschen = nullptr;
    QGroupBox* GruppeDrucker = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* ComboBoxDrucker = nullptr;
    QLabel* Label6 = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* SchalterDrucker = nullptr;
    QPushButton* Schalter_kalibrieren = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* L_Etikettenformat = nullptr;
    QComboBox* Etikettenformat = nullptr;
    QCheckBox* CheckSeitenwechsel = nullptr;
    QLabel* Label_Start_Nr = nullptr;
    QSpinBox* Spin_Start_Nr = nullptr;
    QPushButton* SchalterAusdruck = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* HelpBtn = nullptr;
    QWidget* PaintBox1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPlainTextEdit* DummyMemo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label12 = nullptr;
};

} // namespace jurix
