// The controls of the window "Anwesenheit", their order for the keyboard, and its size.

#include "attendance/TAnwesenheit.h"

#include "Anzeigefeld.h"

#include "camerainput/Kameraeingabe.h"
#include "checkin/ScannedCode.h"
#include "scaling/DialogPlacement.h"
#include "widgets/Fensterteile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace jurix {
namespace {

const char* const TextAbschnitt = "A&bschnitt:";
const char* const TextAbschnittWaehlen = "Abschnitt w\u00e4hlen";
const char* const TextAbschnittHinzufuegen = "Abschnitt &hinzuf\u00fcgen \u2026";
const char* const TextAbschnitteLesen = "Abschnitte aus &Meldedatei \u2026";
const char* const TextEingabe = "&Code scannen oder Namen eingeben:";
const char* const TextZuruecknehmen = "&Letzte Anmeldung zur\u00fccknehmen";
const char* const TextAlleAbschnitte = "alle Abschni&tte";
const char* const TextAnwesenheitsliste = "&Anwesenheitsliste speichern \u2026";
const char* const TextEinsaetze = "E&ins\u00e4tze je Kampfrichter speichern \u2026";
const char* const TextGestellung = "Kampfrichter&gestellung";
const char* const TextEinsatzplan = "Einsatz&plan";
const char* const TextSchliessen = "&Schlie\u00dfen";
const char* const SpaltenAnwesende[] = {"Zeit", "Name", "Verein", "Qualifikationen"};
const char* const SpaltenVereine[] = {"Verein", "Anzahl"};

// Design sizes in points before the scaling.
constexpr int SchriftEingabe = 12;
constexpr int SchriftFenster = 8;

// Wherever the keyboard is, it shows: a person without a mouse must see which control Enter or
// the space bar reaches. A button's frame and padding add up to the same in both states, so
// that its caption keeps its room.
const char* const FokusRahmen =
    "QPushButton { border: 1px solid #8c8f94; border-radius: 3px; background: #f3f4f6;"
    " padding: 4px 10px; }"
    "QPushButton:hover { background: #e8ecf3; }"
    "QPushButton:pressed { background: #c9d6ec; }"
    "QPushButton:focus { border: 3px solid #0054e3; background: #dce8fb; padding: 2px 8px; }"
    "QCheckBox:focus, QComboBox:focus, QLineEdit:focus, QAbstractItemView:focus"
    " { border: 2px solid #0054e3; }";

// The lists only show; Tab leaves them for the next control instead of walking their cells.
QTableWidget* nurAnzeige(QTableWidget* tabelle) {
    tabelle->horizontalHeader()->setStretchLastSection(true);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setTabKeyNavigation(false);
    return tabelle;
}

QLabel* beschriftungFuer(QWidget* eltern, const char* text_, QWidget* steuerelement) {
    auto* label = new QLabel(text(text_), eltern);
    label->setBuddy(steuerelement);
    return label;
}

} // namespace

void TAnwesenheit::erstelleSteuerelemente(CameraProvider& kameras) {
    setStyleSheet(text(FokusRahmen));
    m_abschnittListe = new QComboBox(this);
    m_abschnittListe->setObjectName(QStringLiteral("Abschnitt"));
    m_abschnittListe->setPlaceholderText(text(TextAbschnittWaehlen));
    m_abschnittListe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* abschnittHinzufuegen = knopf(this, "SchalterAbschnittNeu", TextAbschnittHinzufuegen);
    abschnittHinzufuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    auto* abschnittZeile = new QHBoxLayout;
    abschnittZeile->addWidget(beschriftungFuer(this, TextAbschnitt, m_abschnittListe));
    abschnittZeile->addWidget(m_abschnittListe, 1);
    abschnittZeile->addWidget(abschnittHinzufuegen);
    abschnittZeile->addWidget(knopf(this, "SchalterAbschnitteLesen", TextAbschnitteLesen));

    m_eingabe = new QLineEdit(this);
    m_eingabe->setObjectName(QStringLiteral("Eingabe"));
    // One character more than any code: a longer line is still known as none, and what a broken
    // scanner sends beyond it costs nothing.
    m_eingabe->setMaxLength(static_cast<int>(LongestCode) + 1);
    m_eingabe->installEventFilter(this);
    auto* eingabeText = beschriftungFuer(this, TextEingabe, m_eingabe);
    m_vorschlaege = new QListWidget(this);
    m_vorschlaege->setObjectName(QStringLiteral("Vorschlaege"));
    m_vorschlaege->hide();

    m_anzeige = new Anzeigefeld(this);
    // Beside the panel the choice of scanner or camera, and the camera's live picture.
    m_kamera = new Kameraeingabe(kameras, this);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_anzeige, 3);
    mitte->addWidget(m_kamera, 2);

    m_journalHinweis = new QLabel(this);
    m_journalHinweis->setObjectName(QStringLiteral("JournalHinweis"));
    m_journalHinweis->setWordWrap(true);
    m_journalHinweis->hide();

    m_anwesende = nurAnzeige(tabelleMit(this, "Anwesende", SpaltenAnwesende));
    m_anzahl = new QLabel(this);
    m_anzahl->setObjectName(QStringLiteral("Anzahl"));
    m_vereine = nurAnzeige(tabelleMit(this, "Vereine", SpaltenVereine));
    // The club's name takes the width, the count only its digits.
    m_vereine->horizontalHeader()->setStretchLastSection(false);
    m_vereine->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_vereine->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* vereinsSpalte = new QVBoxLayout;
    vereinsSpalte->addWidget(m_anzahl);
    vereinsSpalte->addWidget(m_vereine, 1);
    auto* listen = new QHBoxLayout;
    listen->addWidget(m_anwesende, 3);
    listen->addLayout(vereinsSpalte, 2);

    // The last check-in can be taken back, and the windows beside this one opened.
    auto* unterListen = new QHBoxLayout;
    unterListen->addWidget(knopf(this, "SchalterZuruecknehmen", TextZuruecknehmen));
    unterListen->addStretch();
    auto* gestellung = knopf(this, "SchalterGestellung", TextGestellung);
    zeigeFenstertaste(*gestellung, Fenster::Kampfrichtergestellung);
    unterListen->addWidget(gestellung);
    auto* einsatzplan = knopf(this, "SchalterEinsatzplan", TextEinsatzplan);
    zeigeFenstertaste(*einsatzplan, Fenster::Einsatzplan);
    unterListen->addWidget(einsatzplan);
    auto* berichte = new QHBoxLayout;
    m_alleAbschnitte = new QCheckBox(text(TextAlleAbschnitte), this);
    m_alleAbschnitte->setObjectName(QStringLiteral("AlleAbschnitte"));
    berichte->addWidget(m_alleAbschnitte);
    berichte->addWidget(knopf(this, "SchalterAnwesenheitsliste", TextAnwesenheitsliste));
    berichte->addWidget(knopf(this, "SchalterEinsaetze", TextEinsaetze));
    berichte->addStretch();
    berichte->addWidget(knopf(this, "SchalterSchliessen", TextSchliessen));

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(abschnittZeile);
    spalte->addWidget(eingabeText);
    spalte->addWidget(m_eingabe);
    spalte->addWidget(m_vorschlaege);
    spalte->addLayout(mitte, 2);
    spalte->addWidget(m_journalHinweis);
    spalte->addLayout(listen, 3);
    spalte->addLayout(unterListen);
    spalte->addLayout(berichte);
    verbindeSteuerelemente();
    m_eingabe->setFocus();
}

void TAnwesenheit::verbindeSteuerelemente() {
    const auto schalter = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(m_eingabe, &QLineEdit::returnPressed, this, [this] { EingabeEnter(); });
    connect(m_eingabe, &QLineEdit::textEdited, this, [this](const QString& t) { vorschlagen(t); });
    const auto nimmVorschlag = [this](QListWidgetItem* eintrag) {
        m_vorschlaege->setCurrentItem(eintrag);
        EingabeEnter();
    };
    connect(m_vorschlaege, &QListWidget::itemClicked, this, nimmVorschlag);
    connect(m_vorschlaege, &QListWidget::itemActivated, this, nimmVorschlag);
    connect(m_abschnittListe, &QComboBox::activated, this, [this] { AbschnittChange(); });
    connect(schalter("SchalterAbschnittNeu"), &QPushButton::clicked, this,
            [this] { AbschnittHinzufuegenClick(); });
    connect(schalter("SchalterAbschnitteLesen"), &QPushButton::clicked, this,
            [this] { AbschnitteLesenClick(); });
    // Not through the input line, which may hold a name being typed.
    connect(m_kamera, &Kameraeingabe::codeGelesen, this,
            [this](const QString& zeile) { ScanAngekommen(zeile); });
    connect(m_kamera, &Kameraeingabe::hinweisGeaendert, this,
            [this](const QString& satz) { KameraHinweis(satz); });
    connect(m_anzeige->aufnehmenSchalter(), &QPushButton::clicked, this,
            [this] { AufnehmenClick(); });
    connect(schalter("SchalterZuruecknehmen"), &QPushButton::clicked, this,
            [this] { ZuruecknehmenClick(); });
    connect(schalter("SchalterAnwesenheitsliste"), &QPushButton::clicked, this,
            [this] { AnwesenheitslisteClick(); });
    connect(schalter("SchalterEinsaetze"), &QPushButton::clicked, this,
            [this] { EinsaetzeClick(); });
    connect(schalter("SchalterGestellung"), &QPushButton::clicked, this,
            [this] { GestellungClick(); });
    connect(schalter("SchalterEinsatzplan"), &QPushButton::clicked, this,
            [this] { EinsatzplanClick(); });
    connect(schalter("SchalterSchliessen"), &QPushButton::clicked, this, &QDialog::accept);
    verbindeFenstertasten(*this, [this](Fenster fenster) { oeffne(fenster); });
}

void TAnwesenheit::skaliere() {
    // At the main window's factor where the screen has room, else as large as fits; the
    // panel's large fonts and the input line's grow and shrink by the same.
    const ScaleFactor faktor = fitToScreen(*this, EntwurfBreite, EntwurfHoehe);
    scaleWindowFont(*this, SchriftFenster, faktor);
    scaleControlFont(*m_eingabe, SchriftEingabe, faktor);
    scaleControlFont(*m_vorschlaege, SchriftEingabe, faktor);
    m_anzeige->skaliere(faktor);
}

} // namespace jurix
