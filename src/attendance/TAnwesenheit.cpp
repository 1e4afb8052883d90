/*
 * Check-in dialog: scanned or typed codes go to the station, and its answer is shown on the large
 * panel. A Scannerweiche routes each scanner line to ScanAngekommen wherever the focus is, while
 * lines typed into the input line arrive through EingabeEnter. The station notifies the dialog of
 * changes, which rebuild the session list, the presence and club tables and the opened
 * Kampfrichtergestellung and open positions. Reports are saved through the Anwesenheitsdialoge
 * interface, so tests can answer its questions, and most handlers end in zurEingabe so the next
 * scan finds the input line.
 */
#include "attendance/TAnwesenheit.h"

#include "Abschnittseingabe.h"
#include "Anmeldeanzeige.h"
#include "Anzeigefeld.h"
#include "Scannerweiche.h"

#include "attendance/Anwesenheitsdialoge.h"
#include "camera/qt/CameraSource.h"
#include "camerainput/Kameraeingabe.h"
#include "checkin/Attendance.h"
#include "checkin/ShownText.h"
#include "dutyplan/DutyPlanFile.h"
#include "gestellung/TKampfrichtergestellung.h"
#include "judgefiles/JudgeFileRefused.h"
#include "judgefiles/MeetSessions.h"
#include "messages/HinweisArt.h"
#include "messages/ZeigeHinweis.h"
#include "planwindow/Einsatzplanhalter.h"
#include "planwindow/OffenePositionen.h"
#include "planwindow/TEinsatzplan.h"
#include "platform/TextFile.h"
#include "report/qt/ReportPdf.h"
#include "scaling/DialogPlacement.h"
#include "widgets/Fensterteile.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace jurix {
namespace {

const char* const TextAnwesend = "Anwesend: %1";
const char* const BerichtAnwesenheit = "Anwesenheit";
const char* const BerichtAbschnitt = "Anwesenheit Abschnitt %1";
const char* const BerichtEinsaetze = "Eins\u00e4tze";
const char* const EndungCsv = ".csv";
// Shown by zeige when no list file is given, since the presence file is named after the list.
constexpr std::u16string_view OhneListe =
    u"Die Anwesenheit wird neben der Kampfrichterliste gespeichert, in einer Datei mit deren "
    u"Namen und der Endung \".anwesenheit.csv\".\n\nBitte speichern Sie die Liste zuerst mit "
    u"\"csv-Datei speichern\" (oder lesen Sie eine gespeicherte Liste ein).";

// Row of the offered judge, as its list item keeps it.
constexpr int ZeilenRolle = Qt::UserRole;

// A Yes/No question; true only for Yes. It is passed to the station as the confirmation for
// choosing or merging sessions.
bool bestaetigt(const std::u16string& frage) {
    return ZeigeHinweis(frage, 2, 2, TSchalterKind::Yes, TSchalterKind::No, TSchalterKind::Custom,
                        TSchalterKind::Custom, hinweisArt::Frage) == ergebnis::Yes;
}

} // namespace

TAnwesenheit::TAnwesenheit(const JudgeTable& tabelle, const std::string& listenPfad,
                           TextFiles& dateien, Aufnahme aufnehmen, Anwesenheitsdialoge& dialoge,
                           CameraProvider& kameras, QWidget* parent)
    : QDialog(parent), m_listenPfad(listenPfad), m_dateien(dateien),
      m_aufnehmen(std::move(aufnehmen)), m_dialoge(dialoge),
      m_station(tabelle, dateien, listenPfad) {
    setObjectName(QStringLiteral("TAnwesenheit"));
    setWindowTitle(qs(Titel));
    // The controls are built first because every later step in the constructor uses them.
    erstelleSteuerelemente(kameras);
    skaliere();
    placeWhenShownAndFramed(*this, [this] { skaliere(); });
    // The token is kept so the destructor can unsubscribe; otherwise the station could call into a
    // destroyed window.
    m_zuhoerer =
        m_station.subscribe([this](StationChange aenderung) { stationGeaendert(aenderung); });
    // Parented to the dialog, so it goes with it, and its destructor passes on any keys still
    // held.
    m_weiche = new Scannerweiche([this](const QString& zeile) { ScanAngekommen(zeile); }, this);
    // With what a kept camera that is missing said before anyone listened.
    zeigeAnzeige(anzeigeBereit(std::nullopt, m_kamera->hinweis().toStdU16String()));
    zeigeAnwesende();
}

TAnwesenheit::~TAnwesenheit() {
    // Unsubscribing here comes before the station member itself is destroyed.
    m_station.unsubscribe(m_zuhoerer);
}

void TAnwesenheit::zeige(const JudgeTable& tabelle, const QString& listenDatei, TextFiles& dateien,
                         Aufnahme aufnehmen, std::span<const Fenster> dazu, QWidget* parent,
                         Einsatzplanhalter* einsatzplaene) {
    // Without a saved list there is no place for the presence file, so only the hint is shown and
    // no window opens.
    if (listenDatei.isEmpty()) {
        ZeigeHinweis(OhneListe, 1, 1, TSchalterKind::OK, TSchalterKind::Custom,
                     TSchalterKind::Custom, TSchalterKind::Custom, hinweisArt::Hinweis);
        return;
    }
    // Declared before the window, so both outlive it: locals are destroyed in reverse order.
    QtAnwesenheitsdialoge dialoge;
    SystemCameras kameras;
    TAnwesenheit fenster(tabelle, dateiPfad(listenDatei), dateien, std::move(aufnehmen), dialoge,
                         kameras, parent);
    // The journal is read and the plan attached before the window is shown; any exception shows an
    // error and the window is never shown.
    try {
        fenster.liesJournal();
        if (einsatzplaene != nullptr) {
            fenster.teileEinsatzplan(*einsatzplaene);
        }
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    // Once the window stands on the screen, so that the others find their place beside it.
    QMetaObject::invokeMethod(
        &fenster,
        [&fenster, dazu] {
            for (const Fenster weiteres : dazu) {
                fenster.oeffne(weiteres);
            }
        },
        Qt::QueuedConnection);
    fenster.exec();
}

void TAnwesenheit::liesJournal() {
    // The returned warning is shown above the input; an empty one hides the label.
    const std::u16string warnung = m_station.open();
    m_journalHinweis->setText(qs(warnung));
    m_journalHinweis->setVisible(!warnung.empty());
    zeigeAnzeige(anzeigeBereit(m_station.chosen(), m_kamera->hinweis().toStdU16String()));
}

void TAnwesenheit::zeigeFehler(const std::vector<std::u16string>& fehler) {
    for (const std::u16string& satz : fehler) {
        ZeigeFehler(satz);
    }
}

void TAnwesenheit::stationGeaendert(StationChange aenderung) {
    // Only a change of sessions rebuilds the session list; every change refreshes the presence
    // tables.
    if (aenderung == StationChange::Sessions) {
        zeigeAbschnitte();
    }
    zeigeAnwesende();
}

void TAnwesenheit::waehleAbschnitt(const MeetSession& abschnitt) {
    // Each error sentence from choosing is shown as its own message before the panel shows the
    // newly chosen session as ready.
    zeigeFehler(m_station.choose(abschnitt, bestaetigt));
    zeigeAnzeige(anzeigeBereit(m_station.chosen(), m_kamera->hinweis().toStdU16String()));
    zurEingabe();
}

void TAnwesenheit::zeigeAbschnitte() {
    const std::vector<MeetSession>& abschnitte = m_station.sessions();
    const std::optional<MeetSession> gewaehlt = m_station.chosen();
    m_abschnittListe->clear();
    // Stays -1 when no session matches the chosen one's number, which leaves the combo box with no
    // selection.
    int aktuell = -1;
    for (std::size_t i = 0; i < abschnitte.size(); ++i) {
        m_abschnittListe->addItem(qs(abschnittText(abschnitte[i])));
        if (gewaehlt && abschnitte[i].number == gewaehlt->number) {
            aktuell = static_cast<int>(i);
        }
    }
    m_abschnittListe->setCurrentIndex(aktuell);
}

void TAnwesenheit::AbschnittChange() {
    const int gewaehlt = m_abschnittListe->currentIndex();
    const std::vector<MeetSession>& abschnitte = m_station.sessions();
    // An index of -1 from an empty or cleared combo box is ignored; the focus still goes back to
    // the input line.
    if (gewaehlt >= 0 && gewaehlt < static_cast<int>(abschnitte.size())) {
        // A copy: choosing it sets the list anew.
        waehleAbschnitt(MeetSession(abschnitte[static_cast<std::size_t>(gewaehlt)]));
    }
    zurEingabe();
}

void TAnwesenheit::AbschnittHinzufuegenClick() {
    // The station's next session is given to the input dialog to start from.
    TAbschnittseingabe eingabe(m_station.nextSession(), this);
    if (eingabe.exec() == QDialog::Accepted) {
        waehleAbschnitt(eingabe.abschnitt());
    }
    zurEingabe();
}

void TAnwesenheit::AbschnitteLesenClick() {
    const std::optional<QString> datei = m_dialoge.meldedateiOeffnen(this, ordnerVon(m_listenPfad));
    if (datei) {
        try {
            std::vector<std::u16string> fehler;
            // The file's sessions are merged in; errors are collected on the way and shown before
            // the merge summary.
            const SessionMerge ergebnis = m_station.addSessions(
                readMeetSessions(m_dateien, dateiPfad(*datei)), bestaetigt, fehler);
            zeigeFehler(fehler);
            ZeigeHinweis(sessionMergeReport(ergebnis), 1, 1, TSchalterKind::OK,
                         TSchalterKind::Custom, TSchalterKind::Custom, TSchalterKind::Custom,
                         hinweisArt::Hinweis);
        } catch (const JudgeFileRefused& abgelehnt) {
            ZeigeFehler(QString::fromUtf8(abgelehnt.what()).toStdU16String());
        } catch (const std::exception& fehler) {
            ZeigeFehler(fehler);
        }
    }
    zurEingabe();
}

void TAnwesenheit::EingabeEnter() {
    const QString zeile = m_eingabe->text();
    // The table row of the highlighted suggestion, or 0 when the list is hidden or nothing is
    // highlighted. With a single match, vorschlagen already highlighted it, so Enter passes its
    // row.
    const int vorschlag = m_vorschlaege->isVisible() && m_vorschlaege->currentItem() != nullptr
                              ? m_vorschlaege->currentItem()->data(ZeilenRolle).toInt()
                              : 0;
    // Cleared first: the next judge's code may already be on its way.
    m_eingabe->clear();
    m_vorschlaege->clear();
    m_vorschlaege->hide();
    zeigeErgebnis(m_station.enter(zeile.toStdU16String(), vorschlag));
}

void TAnwesenheit::ScanAngekommen(const QString& zeile) {
    // Into the input line goes only what a person types there; the keyboard stays in the
    // window the person is working in.
    const QWidget* fokus = QApplication::focusWidget();
    // The focus returns to the input line only if it was already in this window; a scan while
    // another window has the focus leaves it there.
    zeigeErgebnis(m_station.scan(zeile.toStdU16String()),
                  fokus != nullptr && fokus->window() == this);
}

// An empty sentence leaves the panel as it is.
void TAnwesenheit::KameraHinweis(const QString& satz) {
    if (!satz.isEmpty()) {
        zeigeAnzeige({Anzeigefarbe::Neutral, {}, satz.toStdU16String(), false});
    }
}

void TAnwesenheit::zeigeErgebnis(const EntryAnswer& antwort, bool zurEingabeZurueck) {
    switch (antwort.kind) {
    // Nothing changes neither the panel nor the sound; the other two kinds beep so the person at
    // the entrance hears that the scan arrived.
    case EntryKind::Nothing:
        break;
    case EntryKind::NoSession:
        zeigeAnzeige(anzeigeOhneAbschnitt());
        QApplication::beep();
        break;
    case EntryKind::Result: {
        // A position is looked up only when a duty plan is attached.
        const std::optional<std::u16string> einsatz =
            m_offenePositionen != nullptr ? m_offenePositionen->positionVon(antwort.result.judge)
                                          : std::nullopt;
        zeigeAnzeige(anzeigeFuer(antwort.result, einsatz));
        QApplication::beep();
        break;
    }
    }
    if (zurEingabeZurueck) {
        zurEingabe();
    }
}

void TAnwesenheit::zeigeAnzeige(const Anzeige& anzeige) {
    // canAdmit decides whether the panel may offer its add button at all.
    m_anzeige->zeige(anzeige, m_station.canAdmit());
}

void TAnwesenheit::AufnehmenClick() {
    // Without an admitted judge nothing is shown, and only the keyboard returns to the input line.
    if (const std::optional<CheckInResult> ergebnis = m_station.admit(m_aufnehmen)) {
        zeigeErgebnis({EntryKind::Result, *ergebnis});
    } else {
        zurEingabe();
    }
}

void TAnwesenheit::ZuruecknehmenClick() {
    // Takes back the latest check-in and shows what became of it, with a beep like a scan.
    zeigeAnzeige(anzeigeNachZuruecknahme(m_station.takeBackLast()));
    QApplication::beep();
    zurEingabe();
}

void TAnwesenheit::zeigeAnwesende() {
    const std::vector<Presence> anwesend = m_station.present();
    m_anwesende->setRowCount(static_cast<int>(anwesend.size()));
    // The newest at the top, where the eye is after a scan.
    int zeile = 0;
    // Reverse order: presences A, B, C in that order fill rows C, B, A.
    for (auto p = anwesend.rbegin(); p != anwesend.rend(); ++p, ++zeile) {
        m_anwesende->setItem(zeile, 0, zelle(qs(shownText(clockTime(p->time)))));
        m_anwesende->setItem(zeile, 1, zelle(qs(shownText(kampfrichterName(p->judge)))));
        m_anwesende->setItem(zeile, 2, zelle(qs(shownText(p->judge.verein))));
        m_anwesende->setItem(zeile, 3, zelle(qs(shownText(p->judge.qualifications))));
    }
    const std::vector<ClubCount> vereine = m_station.clubCounts();
    m_vereine->setRowCount(static_cast<int>(vereine.size()));
    for (std::size_t i = 0; i < vereine.size(); ++i) {
        const int z = static_cast<int>(i);
        m_vereine->setItem(z, 0, zelle(qs(shownText(vereine[i].club))));
        m_vereine->setItem(z, 1, zelle(QString::number(vereine[i].count), true));
    }
    // The count is the number of presence entries.
    m_anzahl->setText(text(TextAnwesend).arg(anwesend.size()));
    m_anwesende->resizeColumnsToContents();
    m_anwesende->horizontalHeader()->setStretchLastSection(true);
    zeigeGestellung();
}

void TAnwesenheit::zeigeGestellung() {
    // Both followers get the chosen session and all desk entries, and each only if it exists.
    if (m_gestellung) {
        m_gestellung->zeigeAnmeldungen(m_station.chosen(), m_station.desk().entries());
    }
    if (m_offenePositionen != nullptr) {
        m_offenePositionen->folge(m_station.chosen(), m_station.desk().entries());
    }
}

void TAnwesenheit::GestellungClick() {
    // Created once; later calls only show and raise it, so a second press brings the existing
    // window forward.
    if (!m_gestellung) {
        m_gestellung = new TKampfrichtergestellung(m_listenPfad, m_dateien, this);
        m_gestellung->setAttribute(Qt::WA_DeleteOnClose);
        // Beside this window, not over it: the scanner's next code still goes to the input line.
        m_gestellung->setAttribute(Qt::WA_ShowWithoutActivating);
        // The same function keys work from this window, too.
        verbindeFenstertasten(*m_gestellung, [this](Fenster fenster) { oeffne(fenster); });
        m_gestellung->liesGespeichertes();
        zeigeGestellung();
        m_gestellung->show();
        // Never over the panel the judge at the entrance waits for.
        m_gestellung->stelleNeben(*this, *m_anzeige);
    }
    m_gestellung->show();
    m_gestellung->raise();
    zurEingabe();
}

void TAnwesenheit::teileEinsatzplan(Einsatzplanhalter& einsatzplaene) {
    m_einsatzplaene = &einsatzplaene;
    try {
        // If the plan cannot be read, no open positions are shown, but m_einsatzplaene stays set,
        // so EinsatzplanClick can try again.
        DutyPlanModel& plan = einsatzplaene.plan(m_station.table(), m_listenPfad);
        m_offenePositionen = new OffenePositionen(plan, this);
    } catch (const std::exception&) {
        // The check-in works without the plan; the plan's own window says what it cannot read.
        return;
    }
    // Under the panel, where the eye is after a scan.
    auto* spalte = static_cast<QBoxLayout*>(layout());
    // Inserted just above the journal warning in the dialog's box layout.
    spalte->insertWidget(spalte->indexOf(m_journalHinweis), m_offenePositionen);
    zeigeGestellung();
}

void TAnwesenheit::EinsatzplanClick() {
    if (m_einsatzplaene != nullptr) {
        bool neu = false;
        try {
            TEinsatzplan& fenster = m_einsatzplaene->zeige(
                m_station.table(), m_listenPfad, *this, false, [this, &neu](TEinsatzplan& plan) {
                    neu = true;
                    verbindeFenstertasten(plan, [this](Fenster f) { oeffne(f); });
                });
            // Never over the panel the judge at the entrance waits for.
            if (neu) {
                fenster.stelleNeben(*this, *m_anzeige);
            }
        } catch (const std::exception& fehler) {
            ZeigeFehler(fehler);
            zurEingabe();
            return;
        }
        // After the plan window opened, attaches the open positions if the first attempt failed or
        // none was made.
        if (m_offenePositionen == nullptr) {
            teileEinsatzplan(*m_einsatzplaene);
        }
    }
}

TKampfrichtergestellung* TAnwesenheit::gestellung() const {
    return m_gestellung;
}

void TAnwesenheit::oeffne(Fenster fenster) {
    switch (fenster) {
    case Fenster::Anwesenheit:
        // This window is already open; it is only brought forward with the keyboard on its input
        // line.
        raise();
        zurEingabe();
        break;
    case Fenster::Kampfrichtergestellung:
        GestellungClick();
        break;
    case Fenster::Einsatzplan:
        EinsatzplanClick();
        break;
    }
}

void TAnwesenheit::vorschlagen(const QString& eingegeben) {
    m_vorschlaege->clear();
    const JudgeTable& tabelle = m_station.table();
    // findNames gives table rows; each entry reads "family name, given name", followed by the club
    // after a dash when there is one, and keeps its row under ZeilenRolle.
    for (const int zeile : m_station.findNames(eingegeben.toStdU16String())) {
        const TableRow& z = tabelle.row(zeile);
        QString eintrag = qs(shownText(z[col::Familienname])) + QStringLiteral(", ") +
                          qs(shownText(z[col::Vorname]));
        if (!z[col::Verein].empty()) {
            eintrag += QStringLiteral(" \u2013 ") + qs(shownText(z[col::Verein]));
        }
        auto* vorschlag = new QListWidgetItem(eintrag, m_vorschlaege);
        vorschlag->setData(ZeilenRolle, zeile);
    }
    // One judge alone is taken with Enter; of several the user picks with the arrow keys.
    if (m_vorschlaege->count() == 1) {
        m_vorschlaege->setCurrentRow(0);
    }
    m_vorschlaege->setVisible(m_vorschlaege->count() > 0);
}

void TAnwesenheit::waehleVorschlag(int schritt) {
    if (!m_vorschlaege->isVisible() || m_vorschlaege->count() == 0) {
        return;
    }
    // With no current row (-1), Down gives 0; at the last row Down stays there, and Up at row 0
    // stays at 0.
    const int neu =
        std::clamp(m_vorschlaege->currentRow() + schritt, 0, m_vorschlaege->count() - 1);
    m_vorschlaege->setCurrentRow(neu);
}

bool TAnwesenheit::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Up and Down in the input line move the suggestion highlight and never reach the line edit.
    if (objekt == m_eingabe && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Down || taste->key() == Qt::Key_Up) {
            waehleVorschlag(taste->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TAnwesenheit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is the scanner's: it never closes the window. On a button the keyboard reached,
        // it presses that button.
        if (auto* schalter = qobject_cast<QPushButton*>(focusWidget())) {
            schalter->animateClick();
        }
        return;
    case Qt::Key_Escape:
        // Clears a half-typed name; the window closes only by its button or its frame.
        m_eingabe->clear();
        m_vorschlaege->clear();
        m_vorschlaege->hide();
        return;
    default:
        // Other keys keep the dialog's usual handling.
        QDialog::keyPressEvent(event);
    }
}

void TAnwesenheit::zurEingabe() {
    // After a message or a file dialog the window takes the keyboard back, so that the next
    // scan does not go astray.
    if (isVisible() && !isActiveWindow()) {
        activateWindow();
    }
    // The focus is set even when the window is hidden, so it is in place once the window shows.
    m_eingabe->setFocus();
}

void TAnwesenheit::AnwesenheitslisteClick() {
    // The number of the session to report, or none; the checkbox decides which. For session 3 the
    // suggested name is "Anwesenheit Abschnitt 3".
    const std::optional<int> abschnitt = m_station.reportSession(m_alleAbschnitte->isChecked());
    const QString name =
        abschnitt ? text(BerichtAbschnitt).arg(*abschnitt) : text(BerichtAnwesenheit);
    speichereBericht(attendanceReport(presentJudges(m_station.desk().entries()), abschnitt), name);
}

void TAnwesenheit::EinsaetzeClick() {
    try {
        // Each session served names the judge's position where a duty plan lies beside the list.
        speichereBericht(servicesReport(presentJudges(m_station.desk().entries()),
                                        keptPositions(m_dateien, dutyPlanPathFor(m_listenPfad))),
                         text(BerichtEinsaetze));
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
        zurEingabe();
    }
}

void TAnwesenheit::speichereBericht(const Report& bericht, const QString& name) {
    const QString ordner = ordnerVon(m_listenPfad);
    const std::optional<QString> datei =
        m_dialoge.berichtSpeichern(this, ordner + u'/' + name + text(EndungCsv));
    // Cancelling saves nothing, but the keyboard still returns to the input line.
    if (datei) {
        try {
            // The path is handed on as a std::string; the user hears of the saved file only after
            // saveReport returns without an exception.
            saveReport(bericht, datei->toStdString(), m_dateien);
            m_dialoge.berichtGespeichert(this, *datei);
        } catch (const std::exception& fehler) {
            ZeigeFehler(fehler);
        }
    }
    zurEingabe();
}

} // namespace jurix
