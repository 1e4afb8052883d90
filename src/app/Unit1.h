#pragma once

#include "Fensterentwurf.h"
#include "app/Speicherstand.h"
#include "app/Zeilenmarkierung.h"

#include "app/Dateiwahl.h"
#include "printing/PrintRun.h"
#include "printing/PrintState.h"
#include "scaling/WindowScaling.h"
#include "table/TableEditor.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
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
class QUndoStack;

namespace jurix {

enum class Fenster;

class BogenBildFeld;
class Dateidrucker;
struct Meldung;
class Dialoge;
class Einsatzplanhalter;
class JudgeTableModel;
class Printer;
class Shell;
class StringGrid;
class TextFiles;
class Verlauf;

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
    // Imports a file as the import button does after its dialog; the command line and a drop
    // on the window come in here too.
    void oeffneDatei(const QString& datei);
    // The import of a judge file, CSV, DSV or Lenex, with its warning; false when a file
    // failure ended it or the file was refused.
    bool LiesCSVDatei(const QString& datei);
    void SchalterSortierenClick();
    void BedienungFreigeben(bool frei);
    void SchalterSpeichernClick();
    // Asks for a file and exports the table; true when the file was written.
    bool speichereMitDialog();
    bool SchreibeCSVDatei(const QString& datei);
    // Files named on the command line, imported in their order once the window is ready.
    void oeffneNachDemStart(const QStringList& dateien);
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
    // Opens "Anwesenheit", the check-in at the pool entrance, over the table and its file.
    void SchalterAnwesenheitClick();
    // Opens "Einsatzplan", the duty plan of the saved list, non-modal, or brings it forward.
    void SchalterEinsatzplanClick();
    // What F9, F10 and F11 open: "Anwesenheit", with "Kampfrichtergestellung" beside it for F10;
    // "Einsatzplan".
    void oeffneFenster(Fenster fenster);
    // A judge the check-in found missing becomes a row, one step of the undo history; returns
    // its number, 0 when the table did not take it.
    int nimmKampfrichterAuf(const TableRow& zeile);
    void SchalterAusdruckClick();
    // Checks and offsets as for "Etiketten", then the sheets in the preview, from which the
    // same job can be printed.
    void SchalterVorschauClick();
    // A click on a row's number: marks rows for "nur markierte Zeilen".
    void NummerKlick(int aRow, Qt::KeyboardModifiers modifiers);
    const Zeilenmarkierung& markierung() const { return m_markierung; }

    TableEditor& tabelle() { return m_editor; }
    PrintState& druckZustand() { return m_druckZustand; }
    // The table's changes, one step at a time: Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z).
    QUndoStack& verlauf();
    // The factor the window chose for its screen; the design's 8/5 where that fits.
    ScaleFactor faktor() const { return m_faktor; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void erstelleSteuerelemente();
    void erstelleGruppeDrucker();
    void erstelleGruppeEtiketten();
    void verbindeEreignisse();
    void entwurf(QWidget* steuerelement, const WindowRect& grenzen, bool eigeneSchrift = false);
    void richteEtikettenGruppeAus();
    void richteEin();
    // Every control where the window's size puts it: the grid takes what the window has beyond
    // its scaled design size.
    void ordneAn();
    void richteGitterEin();
    void erstelleVerlauf();
    class Fortschritt;

    void fuelleDruckerliste();
    // After a printer vanished: the platform's list and the window's list read anew, the
    // current printer shown as the selection rules say.
    void druckerlisteErneuern();
    // Where a printer that writes a file puts the next job; false when the user cancels.
    bool frageDruckdatei();
    // The choices of the label group; none when only marked rows are wanted but none are.
    std::optional<PrintChoice> druckAuswahl();
    // The print command, through the preview when `vorschau` is set.
    void druckeEtiketten(bool vorschau);
    void meldeGedruckt(const PrintResult& ergebnis);
    void verbindeEtikettenGruppe();
    int druckerPosition(const QString& name) const;
    void zeigeMeldung(const Meldung& meldung);
    void waehleDruckerEintrag(const QString& name);

    // The grid and the buttons around it show what the table rules decided.
    void tabelleNeuZeigen();
    void zeigeZeilenSchalter();
    void folgeFokus();
    // Runs a user action; a file failure ends it and is shown in the standard error box.
    // False after a failure.
    bool handlung(const std::function<void()>& aktion);
    void zelleEingegeben(int aCol, int aRow, std::u16string text);
    // Whether the program may end: asks before unsaved changes are lost.
    bool darfEnden();

    Printer& m_drucker;
    Dateidrucker& m_dateidrucker;
    Shell& m_shell;
    Dialoge& m_dialoge;
    TextFiles& m_dateien;
    TableEditor m_editor;
    PrintState m_druckZustand;
    bool m_aktiviert = false;
    ScaleFactor m_faktor = DesignScale;
    Verlauf* m_verlauf = nullptr;
    Speicherstand m_speicherstand;
    Zeilenmarkierung m_markierung;
    // The data rows at the last refresh of the grid.
    // The file the PDF printer wrote last, for the report after the run.
    QString m_druckdatei;
    LetzteDatei m_letzteDatei;
    QStringList m_startDateien;
    // The duty plan of the saved list, shared with "Anwesenheit", and its window.
    std::unique_ptr<Einsatzplanhalter> m_einsatzplaene;

    Fensterentwurf m_entwurf;

    JudgeTableModel* m_modell = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QPushButton* SchalterSpeichern = nullptr;
    QPushButton* SchalterSortieren = nullptr;
    QPushButton* SchalterAnwesenheit = nullptr;
    QPushButton* SchalterEinsatzplan = nullptr;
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
    QPushButton* SchalterVorschau = nullptr;
    QCheckBox* CheckNurMarkierte = nullptr;
    BogenBildFeld* BogenBild = nullptr;
    QWidget* PaintBox1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPlainTextEdit* DummyMemo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label12 = nullptr;
};

} // namespace jurix
