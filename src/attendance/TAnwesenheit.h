#pragma once

#include "attendance/Fenstertasten.h"
#include "checkin/CheckInStation.h"
#include "table/JudgeTable.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <span>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace jurix {

class Anwesenheitsdialoge;
class Anzeigefeld;
class CameraProvider;
class Einsatzplanhalter;
class Kameraeingabe;
class OffenePositionen;
class Scannerweiche;
class TKampfrichtergestellung;
class TextFiles;
struct Anzeige;

// The window "Anwesenheit" at the pool entrance: each judge's label is scanned into one input
// line, and a large panel says at once whether he is checked in for the current session. The
// station (CheckInStation) decides and keeps the journal beside the judge list; the window shows
// its results, the present judges with the count per club, and saves the two reports.
class TAnwesenheit final : public QDialog {
    Q_OBJECT

public:
    // Adds a judge the table lacked as a new row through the main window's editing (one step
    // of its undo history) and returns the row's number; 0 when the table did not take it.
    using Aufnahme = std::function<int(const TableRow& zeile)>;

    static constexpr std::u16string_view Titel = u"Anwesenheit";
    // The window as it was designed, in pixels before the scaling: at the factor 1 it fits a
    // screen of 1024 × 768 with its frame.
    static constexpr int EntwurfBreite = 760;
    static constexpr int EntwurfHoehe = 560;

    // `tabelle` is the main window's, which changes only through `aufnehmen`. The journal lies
    // beside the list `listenPfad` (a file name as the file system has it). `kameras` offers
    // the cameras the labels may be held up to instead of a scanner.
    TAnwesenheit(const JudgeTable& tabelle, const std::string& listenPfad, TextFiles& dateien,
                 Aufnahme aufnehmen, Anwesenheitsdialoge& dialoge, CameraProvider& kameras,
                 QWidget* parent = nullptr);
    ~TAnwesenheit() override;

    // What the main window's button and its keys do: without a saved list it says why there is
    // no journal; else it reads the journal, opens the windows `dazu` beside it and shows it
    // until it is closed.
    // `einsatzplaene` holds the duty plan the window shares with the main window (none: no plan).
    static void zeige(const JudgeTable& tabelle, const QString& listenDatei, TextFiles& dateien,
                      Aufnahme aufnehmen, std::span<const Fenster> dazu, QWidget* parent,
                      Einsatzplanhalter* einsatzplaene = nullptr);

    // Shows the open positions of the shared duty plan and, after a check-in, the judge's
    // position, and hands the plan the check-ins. A plan that cannot be read shows nothing here;
    // its window says why.
    void teileEinsatzplan(Einsatzplanhalter& einsatzplaene);

    // Reads the journal, so that every session's check-ins are known again. FileError when it
    // cannot be read; a torn last line is left out and named in the window.
    void liesJournal();

    // The line from the scanner, or a name picked from the offered judges, as Enter takes it.
    void EingabeEnter();
    // A scanner's line that arrived elsewhere than in the input line (in another window, or
    // while a name was half typed there), or a code the camera read: checked in like a scan,
    // whatever the input line holds, and the keyboard stays where it is.
    void ScanAngekommen(const QString& zeile);
    // The camera's sentence when it cannot be read, shown in the panel without a sound; none
    // when it works again.
    void KameraHinweis(const QString& satz);
    void AufnehmenClick();
    void ZuruecknehmenClick();
    void AbschnittHinzufuegenClick();
    void AbschnitteLesenClick();
    void AbschnittChange();
    void AnwesenheitslisteClick();
    void EinsaetzeClick();
    // Opens the window "Kampfrichtergestellung" beside this one, or brings it forward.
    void GestellungClick();
    // Opens the window "Einsatzplan" over the shared plan, or brings it forward.
    void EinsatzplanClick();
    // What F9, F10 and F11 do here and in the windows opened from here.
    void oeffne(Fenster fenster);

    // Makes a session known and current, as the list or the hand entry does; a session with
    // check-ins that it names otherwise changes only on the user's word.
    void waehleAbschnitt(const MeetSession& abschnitt);
    const std::vector<MeetSession>& abschnitte() const { return m_station.sessions(); }
    const CheckInDesk& anmeldung() const { return m_station.desk(); }
    // The account window while it is open.
    TKampfrichtergestellung* gestellung() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void erstelleSteuerelemente(CameraProvider& kameras);
    void verbindeSteuerelemente();
    // The window's size and place on its screen, and its fonts by the factor that fits.
    void skaliere();
    // Redraws what a change of the station touched.
    void stationGeaendert(StationChange aenderung);
    // The result in the panel, with its sound; the keyboard goes back to the input line unless
    // it is meant to stay where it is.
    void zeigeErgebnis(const EntryAnswer& antwort, bool zurEingabeZurueck = true);
    void zeigeAnzeige(const Anzeige& anzeige);
    void zeigeAnwesende();
    void zeigeAbschnitte();
    // Shows what could not be recorded or kept, one message each.
    void zeigeFehler(const std::vector<std::u16string>& fehler);
    void vorschlagen(const QString& text);
    void waehleVorschlag(int schritt);
    void speichereBericht(const Report& bericht, const QString& vorschlag);
    void zurEingabe();
    void zeigeGestellung();

    std::string m_listenPfad;
    TextFiles& m_dateien;
    Aufnahme m_aufnehmen;
    Anwesenheitsdialoge& m_dialoge;
    CheckInStation m_station;
    int m_zuhoerer = 0;
    Scannerweiche* m_weiche = nullptr;
    // Follows each check-in while it is open; gone when the user closed it.
    QPointer<TKampfrichtergestellung> m_gestellung;
    Einsatzplanhalter* m_einsatzplaene = nullptr;
    // The shared plan's line, while there is a plan.
    OffenePositionen* m_offenePositionen = nullptr;

    QComboBox* m_abschnittListe = nullptr;
    QLineEdit* m_eingabe = nullptr;
    QListWidget* m_vorschlaege = nullptr;
    Anzeigefeld* m_anzeige = nullptr;
    Kameraeingabe* m_kamera = nullptr;
    QLabel* m_journalHinweis = nullptr;
    QLabel* m_anzahl = nullptr;
    QTableWidget* m_anwesende = nullptr;
    QTableWidget* m_vereine = nullptr;
    QCheckBox* m_alleAbschnitte = nullptr;
};

} // namespace jurix
