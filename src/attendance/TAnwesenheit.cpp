#include "attendance/TAnwesenheit.h"

#include "Abschnittseingabe.h"
#include "Anmeldeanzeige.h"

#include "attendance/Anwesenheitsdialoge.h"
#include "checkin/Attendance.h"
#include "checkin/JudgeFields.h"
#include "checkin/ShownText.h"
#include "checkin/qt/ReportPdf.h"
#include "gestellung/TKampfrichtergestellung.h"
#include "judgefiles/JudgeFileRefused.h"
#include "judgefiles/MeetSessions.h"
#include "messages/HinweisArt.h"
#include "messages/ZeigeHinweis.h"
#include "platform/TextFile.h"
#include "scaling/DialogPlacement.h"
#include "scaling/WindowScaling.h"
#include "shared/FileError.h"
#include "table/JudgeIdentity.h"
#include "widgets/Fensterteile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace jurix {
namespace {

const char* const TextAbschnitt = "Abschnitt:";
const char* const TextAbschnittWaehlen = "Abschnitt w\u00e4hlen";
const char* const TextAbschnittHinzufuegen = "Abschnitt hinzuf\u00fcgen \u2026";
const char* const TextAbschnitteLesen = "Abschnitte aus Meldedatei \u2026";
const char* const TextEingabe = "Code scannen oder Namen eingeben:";
const char* const TextAufnehmen = "in die Liste aufnehmen";
const char* const TextZuruecknehmen = "Letzte Anmeldung zur\u00fccknehmen";
const char* const TextAlleAbschnitte = "alle Abschnitte";
const char* const TextAnwesenheitsliste = "Anwesenheitsliste speichern \u2026";
const char* const TextEinsaetze = "Eins\u00e4tze je Kampfrichter speichern \u2026";
const char* const TextGestellung = "Kampfrichtergestellung";
const char* const TextSchliessen = "Schlie\u00dfen";
const char* const TextAnwesend = "Anwesend: %1";
const char* const TextBereit = "bereit";
const char* const SpaltenAnwesende[] = {"Zeit", "Name", "Verein", "Qualifikationen"};
const char* const SpaltenVereine[] = {"Verein", "Anzahl"};
const char* const BerichtAnwesenheit = "Anwesenheit";
const char* const BerichtAbschnitt = "Anwesenheit Abschnitt %1";
const char* const BerichtEinsaetze = "Eins\u00e4tze";
const char* const EndungCsv = ".csv";
const char* const EndungPdf = ".pdf";
constexpr std::u16string_view OhneListe =
    u"Die Anwesenheit wird neben der Kampfrichterliste gespeichert, in einer Datei mit deren "
    u"Namen und der Endung \".anwesenheit.csv\".\n\nBitte speichern Sie die Liste zuerst mit "
    u"\"csv-Datei speichern\" (oder lesen Sie eine gespeicherte Liste ein).";

// Design sizes in points before the scaling: the panel is read from two metres.
constexpr int SchriftKopf = 30;
constexpr int SchriftText = 16;
constexpr int SchriftEingabe = 12;
constexpr int SchriftFenster = 8;
// Row of the offered judge, as its list item keeps it.
constexpr int ZeilenRolle = Qt::UserRole;

// The lists only show, and the buttons leave the keyboard to the input line: a scanner types
// into whatever has the focus.
QTableWidget* nurAnzeige(QTableWidget* tabelle) {
    tabelle->horizontalHeader()->setStretchLastSection(true);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle->setFocusPolicy(Qt::NoFocus);
    return tabelle;
}

QPushButton* ohneFokus(QPushButton* schalter) {
    schalter->setFocusPolicy(Qt::NoFocus);
    return schalter;
}

const QColor FarbeGruen(27, 124, 44);
const QColor FarbeGelb(250, 204, 21);
const QColor FarbeRot(192, 28, 40);
const QColor FarbeNeutral(224, 228, 235);

void setzeSchrift(QWidget* steuerelement, int punkte, bool fett) {
    QFont schrift = steuerelement->font();
    schrift.setPointSize(scaleControlFontSize(punkte, windowScale()));
    schrift.setBold(fett);
    steuerelement->setFont(schrift);
}

} // namespace

TAnwesenheit::TAnwesenheit(const JudgeTable& tabelle, const std::string& listenPfad,
                           TextFiles& dateien, Aufnahme aufnehmen, Anwesenheitsdialoge& dialoge,
                           QWidget* parent)
    : QDialog(parent), m_listenPfad(listenPfad), m_dateien(dateien),
      m_aufnehmen(std::move(aufnehmen)), m_dialoge(dialoge),
      m_station(tabelle, dateien, listenPfad) {
    setObjectName(QStringLiteral("TAnwesenheit"));
    setWindowTitle(qs(Titel));
    erstelleSteuerelemente();
    skaliere();
    m_zuhoerer =
        m_station.subscribe([this](StationChange aenderung) { stationGeaendert(aenderung); });
    zeigeAnzeige({Anzeigefarbe::Neutral, text(TextBereit).toStdU16String(), {}, false});
    zeigeAnwesende();
}

TAnwesenheit::~TAnwesenheit() {
    m_station.unsubscribe(m_zuhoerer);
}

void TAnwesenheit::erstelleSteuerelemente() {
    m_abschnittListe = new QComboBox(this);
    m_abschnittListe->setObjectName(QStringLiteral("Abschnitt"));
    m_abschnittListe->setPlaceholderText(text(TextAbschnittWaehlen));
    m_abschnittListe->setFocusPolicy(Qt::NoFocus);
    m_abschnittListe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* abschnittHinzufuegen =
        ohneFokus(knopf(this, "SchalterAbschnittNeu", TextAbschnittHinzufuegen));
    abschnittHinzufuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    auto* abschnitteLesen = ohneFokus(knopf(this, "SchalterAbschnitteLesen", TextAbschnitteLesen));
    auto* abschnittZeile = new QHBoxLayout;
    abschnittZeile->addWidget(new QLabel(text(TextAbschnitt), this));
    abschnittZeile->addWidget(m_abschnittListe, 1);
    abschnittZeile->addWidget(abschnittHinzufuegen);
    abschnittZeile->addWidget(abschnitteLesen);

    m_eingabe = new QLineEdit(this);
    m_eingabe->setObjectName(QStringLiteral("Eingabe"));
    // One character more than any code: a longer line is still known as none, and what a broken
    // scanner sends beyond it costs nothing.
    m_eingabe->setMaxLength(static_cast<int>(LongestCode) + 1);
    m_eingabe->installEventFilter(this);
    m_vorschlaege = new QListWidget(this);
    m_vorschlaege->setObjectName(QStringLiteral("Vorschlaege"));
    m_vorschlaege->setFocusPolicy(Qt::NoFocus);
    m_vorschlaege->hide();

    m_anzeige = new QFrame(this);
    m_anzeige->setObjectName(QStringLiteral("Anzeige"));
    m_anzeige->setAutoFillBackground(true);
    m_anzeige->setFrameShape(QFrame::StyledPanel);
    m_anzeigeKopf = new QLabel(m_anzeige);
    m_anzeigeKopf->setObjectName(QStringLiteral("AnzeigeKopf"));
    m_anzeigeKopf->setAlignment(Qt::AlignCenter);
    m_anzeigeKopf->setWordWrap(true);
    m_anzeigeText = new QLabel(m_anzeige);
    m_anzeigeText->setObjectName(QStringLiteral("AnzeigeText"));
    m_anzeigeText->setAlignment(Qt::AlignCenter);
    m_anzeigeText->setWordWrap(true);
    m_anzeigeText->setTextFormat(Qt::PlainText);
    m_aufnehmenSchalter = ohneFokus(knopf(m_anzeige, "SchalterAufnehmen", TextAufnehmen));
    m_aufnehmenSchalter->hide();
    auto* anzeigeSpalte = new QVBoxLayout(m_anzeige);
    anzeigeSpalte->addWidget(m_anzeigeKopf);
    anzeigeSpalte->addWidget(m_anzeigeText);
    anzeigeSpalte->addWidget(m_aufnehmenSchalter, 0, Qt::AlignCenter);

    m_journalHinweis = new QLabel(this);
    m_journalHinweis->setObjectName(QStringLiteral("JournalHinweis"));
    m_journalHinweis->setWordWrap(true);
    m_journalHinweis->hide();

    m_anwesende = nurAnzeige(tabelleMit(this, "Anwesende", SpaltenAnwesende));
    m_anzahl = new QLabel(this);
    m_anzahl->setObjectName(QStringLiteral("Anzahl"));
    m_vereine = nurAnzeige(tabelleMit(this, "Vereine", SpaltenVereine));
    auto* vereinsSpalte = new QVBoxLayout;
    vereinsSpalte->addWidget(m_anzahl);
    vereinsSpalte->addWidget(m_vereine, 1);
    auto* listen = new QHBoxLayout;
    listen->addWidget(m_anwesende, 3);
    listen->addLayout(vereinsSpalte, 1);

    auto* zuruecknehmen = ohneFokus(knopf(this, "SchalterZuruecknehmen", TextZuruecknehmen));
    m_alleAbschnitte = new QCheckBox(text(TextAlleAbschnitte), this);
    m_alleAbschnitte->setObjectName(QStringLiteral("AlleAbschnitte"));
    m_alleAbschnitte->setFocusPolicy(Qt::NoFocus);
    auto* anwesenheitsliste =
        ohneFokus(knopf(this, "SchalterAnwesenheitsliste", TextAnwesenheitsliste));
    auto* einsaetze = ohneFokus(knopf(this, "SchalterEinsaetze", TextEinsaetze));
    auto* gestellung = ohneFokus(knopf(this, "SchalterGestellung", TextGestellung));
    auto* schliessen = ohneFokus(knopf(this, "SchalterSchliessen", TextSchliessen));
    auto* unten = new QHBoxLayout;
    unten->addWidget(zuruecknehmen);
    unten->addStretch();
    unten->addWidget(m_alleAbschnitte);
    unten->addWidget(anwesenheitsliste);
    unten->addWidget(einsaetze);
    unten->addWidget(gestellung);
    unten->addWidget(schliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(abschnittZeile);
    spalte->addWidget(new QLabel(text(TextEingabe), this));
    spalte->addWidget(m_eingabe);
    spalte->addWidget(m_vorschlaege);
    spalte->addWidget(m_anzeige, 2);
    spalte->addWidget(m_journalHinweis);
    spalte->addLayout(listen, 3);
    spalte->addLayout(unten);

    connect(m_eingabe, &QLineEdit::returnPressed, this, [this] { EingabeEnter(); });
    connect(m_eingabe, &QLineEdit::textEdited, this, [this](const QString& t) { vorschlagen(t); });
    connect(m_vorschlaege, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        m_vorschlaege->setCurrentItem(eintrag);
        EingabeEnter();
    });
    connect(m_abschnittListe, &QComboBox::activated, this, [this] { AbschnittChange(); });
    connect(abschnittHinzufuegen, &QPushButton::clicked, this,
            [this] { AbschnittHinzufuegenClick(); });
    connect(abschnitteLesen, &QPushButton::clicked, this, [this] { AbschnitteLesenClick(); });
    connect(m_aufnehmenSchalter, &QPushButton::clicked, this, [this] { AufnehmenClick(); });
    connect(zuruecknehmen, &QPushButton::clicked, this, [this] { ZuruecknehmenClick(); });
    connect(anwesenheitsliste, &QPushButton::clicked, this, [this] { AnwesenheitslisteClick(); });
    connect(einsaetze, &QPushButton::clicked, this, [this] { EinsaetzeClick(); });
    connect(gestellung, &QPushButton::clicked, this, [this] { GestellungClick(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    m_eingabe->setFocus();
}

void TAnwesenheit::skaliere() {
    // The main window's factor, as every dialog takes it; the panel's own large sizes grow by
    // the same.
    QFont schrift = font();
    schrift.setPointSize(scaleWindowFontSize(SchriftFenster, windowScale()));
    setFont(schrift);
    setzeSchrift(m_eingabe, SchriftEingabe, false);
    setzeSchrift(m_vorschlaege, SchriftEingabe, false);
    setzeSchrift(m_anzeigeKopf, SchriftKopf, true);
    setzeSchrift(m_anzeigeText, SchriftText, false);
    setzeSchrift(m_aufnehmenSchalter, SchriftText, true);
    // Most of the screen: the window stands at the entrance and shows nothing else.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect frei = bildschirm->availableGeometry();
        resize(frei.width() * 9 / 10, frei.height() * 9 / 10);
        const WindowPoint ort = centreWindowOn(dialogCentringArea(), width(), height());
        move(ort.left, ort.top);
    }
}

void TAnwesenheit::zeige(const JudgeTable& tabelle, const QString& listenDatei, TextFiles& dateien,
                         Aufnahme aufnehmen, QWidget* parent) {
    if (listenDatei.isEmpty()) {
        ZeigeHinweis(OhneListe, 1, 1, TSchalterKind::OK, TSchalterKind::Custom,
                     TSchalterKind::Custom, TSchalterKind::Custom, hinweisArt::Hinweis);
        return;
    }
    QtAnwesenheitsdialoge dialoge;
    TAnwesenheit fenster(tabelle, QFile::encodeName(listenDatei).toStdString(), dateien,
                         std::move(aufnehmen), dialoge, parent);
    try {
        fenster.liesJournal();
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    fenster.exec();
}

void TAnwesenheit::liesJournal() {
    const std::u16string warnung = m_station.open();
    m_journalHinweis->setText(qs(warnung));
    m_journalHinweis->setVisible(!warnung.empty());
    if (const std::optional<MeetSession> gewaehlt = m_station.chosen()) {
        zeigeAnzeige({Anzeigefarbe::Neutral, text(TextBereit).toStdU16String(),
                      abschnittText(*gewaehlt), false});
    }
}

namespace {

bool bestaetigt(const std::u16string& frage) {
    return ZeigeHinweis(frage, 2, 2, TSchalterKind::Yes, TSchalterKind::No, TSchalterKind::Custom,
                        TSchalterKind::Custom, hinweisArt::Frage) == ergebnis::Yes;
}

} // namespace

void TAnwesenheit::zeigeFehler(const std::vector<std::u16string>& fehler) {
    for (const std::u16string& satz : fehler) {
        ZeigeFehler(satz);
    }
}

void TAnwesenheit::stationGeaendert(StationChange aenderung) {
    if (aenderung == StationChange::Sessions) {
        zeigeAbschnitte();
    }
    zeigeAnwesende();
}

void TAnwesenheit::waehleAbschnitt(const MeetSession& abschnitt) {
    zeigeFehler(m_station.choose(abschnitt, bestaetigt));
    zeigeAnzeige({Anzeigefarbe::Neutral, text(TextBereit).toStdU16String(),
                  abschnittText(*m_station.chosen()), false});
    zurEingabe();
}

void TAnwesenheit::zeigeAbschnitte() {
    const std::vector<MeetSession>& abschnitte = m_station.sessions();
    const std::optional<MeetSession> gewaehlt = m_station.chosen();
    m_abschnittListe->clear();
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
    if (gewaehlt >= 0 && gewaehlt < static_cast<int>(abschnitte.size())) {
        // A copy: choosing it sets the list anew.
        waehleAbschnitt(MeetSession(abschnitte[static_cast<std::size_t>(gewaehlt)]));
    }
    zurEingabe();
}

void TAnwesenheit::AbschnittHinzufuegenClick() {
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
            const SessionMerge ergebnis = m_station.addSessions(
                readMeetSessions(m_dateien, QFile::encodeName(*datei).toStdString()), bestaetigt,
                fehler);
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
    const int vorschlag = m_vorschlaege->isVisible() && m_vorschlaege->currentItem() != nullptr
                              ? m_vorschlaege->currentItem()->data(ZeilenRolle).toInt()
                              : 0;
    // Cleared first: the next judge's code may already be on its way.
    m_eingabe->clear();
    m_vorschlaege->clear();
    m_vorschlaege->hide();
    zeigeErgebnis(m_station.enter(zeile.toStdU16String(), vorschlag));
}

void TAnwesenheit::zeigeErgebnis(const EntryAnswer& antwort) {
    switch (antwort.kind) {
    case EntryKind::Nothing:
        break;
    case EntryKind::NoSession:
        zeigeAnzeige(anzeigeOhneAbschnitt());
        QApplication::beep();
        break;
    case EntryKind::Result:
        zeigeAnzeige(anzeigeFuer(antwort.result));
        QApplication::beep();
        break;
    }
    zurEingabe();
}

void TAnwesenheit::zeigeAnzeige(const Anzeige& anzeige) {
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
    QPalette farben = m_anzeige->palette();
    farben.setColor(QPalette::Window, grund);
    farben.setColor(QPalette::WindowText, schrift);
    m_anzeige->setPalette(farben);
    m_anzeigeKopf->setPalette(farben);
    m_anzeigeText->setPalette(farben);
    m_anzeigeKopf->setText(qs(anzeige.ueberschrift));
    m_anzeigeText->setText(qs(anzeige.einzelheiten));
    m_aufnehmenSchalter->setVisible(anzeige.aufnehmen && m_station.canAdmit());
    // Drawn now, not when the event loop comes round: the judge is waiting for it.
    m_anzeige->repaint();
}

void TAnwesenheit::AufnehmenClick() {
    if (const std::optional<CheckInResult> ergebnis = m_station.admit(m_aufnehmen)) {
        zeigeErgebnis({EntryKind::Result, *ergebnis});
    } else {
        zurEingabe();
    }
}

void TAnwesenheit::ZuruecknehmenClick() {
    zeigeAnzeige(anzeigeNachZuruecknahme(m_station.takeBackLast()));
    QApplication::beep();
    zurEingabe();
}

void TAnwesenheit::zeigeAnwesende() {
    const std::vector<Presence> anwesend = m_station.present();
    m_anwesende->setRowCount(static_cast<int>(anwesend.size()));
    // The newest at the top, where the eye is after a scan.
    int zeile = 0;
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
    m_anzahl->setText(text(TextAnwesend).arg(anwesend.size()));
    m_anwesende->resizeColumnsToContents();
    m_anwesende->horizontalHeader()->setStretchLastSection(true);
    zeigeGestellung();
}

void TAnwesenheit::zeigeGestellung() {
    if (m_gestellung) {
        m_gestellung->zeigeAnmeldungen(m_station.chosen(), m_station.desk().entries());
    }
}

void TAnwesenheit::GestellungClick() {
    if (!m_gestellung) {
        m_gestellung = new TKampfrichtergestellung(m_listenPfad, m_dateien, this);
        m_gestellung->setAttribute(Qt::WA_DeleteOnClose);
        // Beside this window, not over it: the scanner's next code still goes to the input line.
        m_gestellung->setAttribute(Qt::WA_ShowWithoutActivating);
        m_gestellung->liesGespeichertes();
        zeigeGestellung();
    }
    m_gestellung->show();
    m_gestellung->raise();
    zurEingabe();
}

void TAnwesenheit::vorschlagen(const QString& eingegeben) {
    m_vorschlaege->clear();
    const JudgeTable& tabelle = m_station.table();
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
    const int neu =
        std::clamp(m_vorschlaege->currentRow() + schritt, 0, m_vorschlaege->count() - 1);
    m_vorschlaege->setCurrentRow(neu);
}

bool TAnwesenheit::eventFilter(QObject* objekt, QEvent* ereignis) {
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
    // Enter is the scanner's; it never closes the window or presses a button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAnwesenheit::zurEingabe() {
    // After a message or a file dialog the window takes the keyboard back, so that the next
    // scan does not go astray.
    if (isVisible() && !isActiveWindow()) {
        activateWindow();
    }
    m_eingabe->setFocus();
}

void TAnwesenheit::AnwesenheitslisteClick() {
    const std::optional<int> abschnitt = m_station.reportSession(m_alleAbschnitte->isChecked());
    const QString name =
        abschnitt ? text(BerichtAbschnitt).arg(*abschnitt) : text(BerichtAnwesenheit);
    speichereBericht(attendanceReport(presentJudges(m_station.desk().entries()), abschnitt), name);
}

void TAnwesenheit::EinsaetzeClick() {
    speichereBericht(servicesReport(presentJudges(m_station.desk().entries())),
                     text(BerichtEinsaetze));
}

void TAnwesenheit::speichereBericht(const ReportTable& bericht, const QString& name) {
    const QString ordner = ordnerVon(m_listenPfad);
    const std::optional<QString> datei =
        m_dialoge.berichtSpeichern(this, ordner + u'/' + name + text(EndungCsv));
    if (datei) {
        try {
            if (datei->endsWith(text(EndungPdf), Qt::CaseInsensitive)) {
                writeReportPdf(bericht, datei->toStdString());
            } else {
                // Through a replacement file: an older report stays whole until the new one is.
                const std::unique_ptr<LineWriter> schreiber =
                    m_dateien.openForReplacing(QFile::encodeName(*datei).toStdString());
                schreiber->write(reportCsv(bericht));
                schreiber->commit();
            }
        } catch (const std::exception& fehler) {
            ZeigeFehler(fehler);
        }
    }
    zurEingabe();
}

} // namespace jurix
