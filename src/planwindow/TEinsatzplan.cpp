/*
 * Implements the non-modal window over one DutyPlanModel. It has a session and lane spinner, the
 * table of positions, a candidate search and buttons to assign, free, fix, propose and save. Each
 * edit runs through aendere, which calls the model and shows any exception to the user. The
 * model's change notice then calls zeige, which rebuilds every control from the model with the
 * controls' signals blocked, so the rebuild does not feed back as edits. The selected table row is
 * the position that the candidate list and the assign, free and fix buttons act on.
 */
#include "planwindow/TEinsatzplan.h"

#include "Planfenster.h"

#include "checkin/SessionTitle.h"
#include "dutyplan/PlanOutput.h"
#include "messages/ZeigeHinweis.h"
#include "planwindow/Einsatzplandialoge.h"
#include "planwindow/TEinsatzplanVorlage.h"
#include "platform/TextFile.h"
#include "report/qt/ReportPdf.h"
#include "scaling/DialogPlacement.h"
#include "scaling/WindowScaling.h"
#include "widgets/Fensterteile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace jurix {
namespace {

using planfenster::Pfeiltasten;

const char* const TextAbschnitt = "&Abschnitt:";
const char* const TextBahnen = "&Bahnen:";
const char* const TextMeldungenOeffnen = "&Meldungen \u2026";
const char* const TextVorlage = "Vorlage \u2026";
const char* const TextOhneMeldungen =
    "Ohne Meldungen: Wer im Abschnitt schwimmt, kann das Programm nicht erkennen.";
const char* const TextMeldungen = "Meldungen: %1";
const char* const Spalten[] = {"Position", "Bahn", "Kampfrichter", "Verein", "angemeldet", "Art"};
const char* const TextOffen = "offen";
const char* const TextJa = "ja";
const char* const TextNein = "nein";
const char* const TextSchwimmt = " (schwimmt)";
const char* const TextJetzt = " \u2013 jetzt ";
const char* const TextSuche = "&Kampfrichter suchen:";
const char* const TextEinteilen = "&Einteilen";
const char* const TextFreigeben = "&Freigeben";
const char* const TextFesthalten = "Fest&halten";
const char* const TextVorschlag = "&Vorschlag";
const char* const TextSpeichern = "&Speichern unter \u2026";
const char* const TextSchliessen = "Schlie\u00dfen";
const char* const PlanName = "Einsatzplan Abschnitt %1.pdf";

constexpr int SchriftFenster = 8;

const QColor FarbeOffen(192, 28, 40);

enum Spalte {
    SpaltePosition,
    SpalteBahn,
    SpalteRichter,
    SpalteVerein,
    SpalteAngemeldet,
    SpalteArt
};

} // namespace

// The dialogs passed in are not owned and must outlive the window.
TEinsatzplan::TEinsatzplan(DutyPlanModel& plan, TextFiles& dateien, Einsatzplandialoge& dialoge,
                           QWidget* parent)
    : TEinsatzplan(plan, dateien, nullptr, &dialoge, parent) {}

// Owns a set of system file dialogs.
TEinsatzplan::TEinsatzplan(DutyPlanModel& plan, TextFiles& dateien, QWidget* parent)
    : TEinsatzplan(plan, dateien, std::make_unique<QtEinsatzplandialoge>(), nullptr, parent) {}

// Exactly one of eigene and fremde is set by the two public constructors, and m_dialoge refers to
// whichever one it is.
TEinsatzplan::TEinsatzplan(DutyPlanModel& plan, TextFiles& dateien,
                           std::unique_ptr<Einsatzplandialoge> eigene, Einsatzplandialoge* fremde,
                           QWidget* parent)
    : QDialog(parent), m_plan(plan), m_dateien(dateien), m_eigeneDialoge(std::move(eigene)),
      m_dialoge(fremde != nullptr ? *fremde : *m_eigeneDialoge) {
    setObjectName(QStringLiteral("TEinsatzplan"));
    setWindowTitle(qs(Titel));
    erstelleSteuerelemente();
    verbinde();
    // Sized once before showing, then again in the callback once the window is shown, which also
    // repeats the placement taken by stelleNeben.
    skaliere();
    placeWhenShownAndFramed(*this, [this] {
        skaliere();
        m_neben.again(*this);
    });
    // Whoever changes the model (this window, the check-in), the window shows it.
    m_zuhoerer = m_plan.subscribe([this] { zeige(); });
    zeige();
}

TEinsatzplan::~TEinsatzplan() {
    // Without this the plan would call zeige on a destroyed window.
    m_plan.unsubscribe(m_zuhoerer);
}

void TEinsatzplan::erstelleSteuerelemente() {
    m_abschnitt = new QSpinBox(this);
    m_abschnitt->setObjectName(QStringLiteral("Abschnitt"));
    // Session numbers run from 1 to 9999.
    m_abschnitt->setRange(1, 9999);
    // Taken when the user is done, not at each digit.
    m_abschnitt->setKeyboardTracking(false);
    auto* abschnittName = new QLabel(QString::fromUtf8(TextAbschnitt), this);
    // The buddy lets the "&" key of the label move focus to the spinner.
    abschnittName->setBuddy(m_abschnitt);
    m_abschnittText = new QLabel(this);
    m_abschnittText->setObjectName(QStringLiteral("AbschnittText"));
    QFont fett = m_abschnittText->font();
    fett.setBold(true);
    m_abschnittText->setFont(fett);
    m_bahnen = new QSpinBox(this);
    m_bahnen->setObjectName(QStringLiteral("Bahnen"));
    m_bahnen->setRange(MinLanes, MaxLanes);
    m_bahnen->setKeyboardTracking(false);
    auto* bahnenName = new QLabel(QString::fromUtf8(TextBahnen), this);
    bahnenName->setBuddy(m_bahnen);
    auto* oben = new QHBoxLayout;
    oben->addWidget(abschnittName);
    oben->addWidget(m_abschnitt);
    oben->addWidget(m_abschnittText, 1);
    oben->addWidget(bahnenName);
    oben->addWidget(m_bahnen);
    // verbinde finds the buttons made by knopf through these object names, so the names must match
    // there.
    oben->addWidget(knopf(this, "SchalterMeldungen", TextMeldungenOeffnen));
    oben->addWidget(knopf(this, "SchalterVorlage", TextVorlage));

    m_meldungen = new QLabel(this);
    m_meldungen->setObjectName(QStringLiteral("Meldungen"));
    m_meldungen->setWordWrap(true);
    m_hinweise = new QLabel(this);
    m_hinweise->setObjectName(QStringLiteral("Hinweise"));
    m_hinweise->setWordWrap(true);
    m_hinweise->setTextFormat(Qt::PlainText);
    QPalette rot = m_hinweise->palette();
    rot.setColor(QPalette::WindowText, FarbeOffen);
    m_hinweise->setPalette(rot);

    // The column indices of the enum Spalte follow the order of Spalten.
    m_positionen = new QTableWidget(0, static_cast<int>(std::size(Spalten)), this);
    m_positionen->setObjectName(QStringLiteral("Positionen"));
    QStringList ueberschriften;
    for (const char* spalte : Spalten) {
        ueberschriften << QString::fromUtf8(spalte);
    }
    m_positionen->setHorizontalHeaderLabels(ueberschriften);
    m_positionen->verticalHeader()->hide();
    m_positionen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_positionen->horizontalHeader()->setSectionResizeMode(SpalteRichter, QHeaderView::Stretch);
    m_positionen->horizontalHeader()->setSectionResizeMode(SpalteVerein, QHeaderView::Stretch);
    m_positionen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One whole row is selected at a time, and that row is the position acted on.
    m_positionen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_positionen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_offen = new QLabel(this);
    m_offen->setObjectName(QStringLiteral("Offen"));
    // Every position of ten lanes is a long line; it wraps instead of widening the window.
    m_offen->setWordWrap(true);
    auto* links = new QVBoxLayout;
    links->addWidget(m_positionen, 1);
    links->addWidget(m_offen);

    m_suche = new QLineEdit(this);
    m_suche->setObjectName(QStringLiteral("Suche"));
    m_suche->setClearButtonEnabled(true);
    auto* sucheName = new QLabel(QString::fromUtf8(TextSuche), this);
    sucheName->setBuddy(m_suche);
    m_kandidatenListe = new QListWidget(this);
    m_kandidatenListe->setObjectName(QStringLiteral("Kandidaten"));
    // The filter is parented to the window, so it lives as long as the window does.
    m_suche->installEventFilter(new Pfeiltasten(m_kandidatenListe, this));
    m_einteilen = knopf(this, "SchalterEinteilen", TextEinteilen);
    m_freigeben = knopf(this, "SchalterFreigeben", TextFreigeben);
    m_festhalten = knopf(this, "SchalterFesthalten", TextFesthalten);
    // The checked state shows and sets whether a filled position is held by hand.
    m_festhalten->setCheckable(true);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(sucheName);
    rechts->addWidget(m_suche);
    rechts->addWidget(m_kandidatenListe, 1);
    rechts->addWidget(m_einteilen);
    rechts->addWidget(m_freigeben);
    rechts->addWidget(m_festhalten);
    auto* mitte = new QHBoxLayout;
    // The table takes three parts of the width and the search column two.
    mitte->addLayout(links, 3);
    mitte->addLayout(rechts, 2);

    auto* unten = new QHBoxLayout;
    unten->addWidget(knopf(this, "SchalterVorschlag", TextVorschlag));
    unten->addStretch();
    unten->addWidget(knopf(this, "SchalterSpeichern", TextSpeichern));
    unten->addWidget(knopf(this, "SchalterSchliessen", TextSchliessen));

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(m_meldungen);
    spalte->addWidget(m_hinweise);
    spalte->addLayout(mitte, 1);
    spalte->addLayout(unten);
}

void TEinsatzplan::verbinde() {
    // A button renamed in erstelleSteuerelemente is not found here, and its click is then not
    // connected.
    const auto schalter = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    // With keyboard tracking off, this fires once the user is done typing, not at each digit.
    connect(m_abschnitt, &QSpinBox::valueChanged, this, [this] { AbschnittChange(); });
    connect(m_bahnen, &QSpinBox::valueChanged, this, [this] { BahnenChange(); });
    connect(schalter("SchalterMeldungen"), &QPushButton::clicked, this,
            [this] { MeldungenClick(); });
    connect(schalter("SchalterVorlage"), &QPushButton::clicked, this, [this] { VorlageClick(); });
    connect(m_positionen, &QTableWidget::itemSelectionChanged, this, [this] { PositionWahl(); });
    connect(m_suche, &QLineEdit::textChanged, this, [this] { SucheChange(); });
    // Enter in the search line assigns the current candidate.
    connect(m_suche, &QLineEdit::returnPressed, this, [this] { EinteilenClick(); });
    connect(m_kandidatenListe, &QListWidget::itemDoubleClicked, this, [this] { EinteilenClick(); });
    connect(m_kandidatenListe, &QListWidget::currentRowChanged, this,
            [this](int zeile) { m_einteilen->setEnabled(zeile >= 0 && position().has_value()); });
    connect(m_einteilen, &QPushButton::clicked, this, [this] { EinteilenClick(); });
    connect(m_freigeben, &QPushButton::clicked, this, [this] { FreigebenClick(); });
    connect(m_festhalten, &QPushButton::clicked, this, [this] { FesthaltenClick(); });
    connect(schalter("SchalterVorschlag"), &QPushButton::clicked, this,
            [this] { VorschlagClick(); });
    connect(schalter("SchalterSpeichern"), &QPushButton::clicked, this,
            [this] { SpeichernClick(); });
    // The holder sets WA_DeleteOnClose, so closing also deletes the window.
    connect(schalter("SchalterSchliessen"), &QPushButton::clicked, this, &QDialog::close);
}

void TEinsatzplan::skaliere() {
    // At the main window's factor where the screen has room, else as large as fits, centred on
    // the main window; the fonts shrink with it.
    scaleWindowFont(*this, SchriftFenster, fitToScreen(*this, EntwurfBreite, EntwurfHoehe));
}

void TEinsatzplan::stelleNeben(const QWidget& fenster, const QWidget& freiZuHalten) {
    // The placement is kept in m_neben and repeated after the window is shown.
    m_neben.take(*this, fenster, freiZuHalten);
}

void TEinsatzplan::zeige() {
    // Blocked so that setting values and rebuilding rows do not call AbschnittChange, BahnenChange
    // or PositionWahl.
    const QSignalBlocker abschnittStill(m_abschnitt);
    const QSignalBlocker bahnenStill(m_bahnen);
    const QSignalBlocker tabelleStill(m_positionen);
    // The selected row is remembered and selected again after the rebuild if it still exists.
    const int gewaehlt = m_positionen->currentRow();
    const MeetSession abschnitt = m_plan.knownSession(m_plan.session().number);
    m_abschnitt->setValue(abschnitt.number);
    m_abschnittText->setText(qs(sessionTitle(abschnitt)));
    m_bahnen->setValue(m_plan.lanes());
    const std::optional<MeetEntries>& meldungen = m_plan.meetEntries();
    m_meldungen->setText(meldungen ? QString::fromUtf8(TextMeldungen).arg(qs(meldungen->meetName))
                                   : QString::fromUtf8(TextOhneMeldungen));
    QStringList hinweise;
    for (const std::u16string& hinweis : m_plan.warnings()) {
        hinweise << qs(hinweis);
    }
    m_hinweise->setText(hinweise.join(u'\n'));
    m_hinweise->setVisible(!hinweise.isEmpty());

    const std::vector<Assignment>& zeilen = m_plan.plan().assignments;
    // One row per assignment. setItem replaces the row's old items.
    m_positionen->setRowCount(static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Assignment& z = zeilen[i];
        const PlanPosition& ort = z.position;
        const int zeile = static_cast<int>(i);
        // Open positions read "offen" and leave the club and check-in columns empty.
        QString richter = QString::fromUtf8(TextOffen);
        QString angemeldet;
        if (z.judge) {
            richter = qs(judgeName(*z.judge));
            if (m_plan.swims(*z.judge)) {
                richter += QString::fromUtf8(TextSchwimmt);
            }
            angemeldet = QString::fromUtf8(m_plan.isCheckedIn(*z.judge) ? TextJa : TextNein);
        }
        // Positions per lane show their name with the lane number, for instance "Zeitnehmer" and
        // "3". Other positions show their label with the lane column empty.
        m_positionen->setItem(zeile, SpaltePosition, zelle(qs(ort.perLane ? ort.name : ort.label)));
        m_positionen->setItem(zeile, SpalteBahn,
                              zelle(ort.perLane ? QString::number(ort.number) : QString()));
        m_positionen->setItem(zeile, SpalteRichter, zelle(richter));
        m_positionen->setItem(zeile, SpalteVerein,
                              zelle(z.judge ? qs(z.judge->verein) : QString()));
        m_positionen->setItem(zeile, SpalteAngemeldet, zelle(angemeldet));
        m_positionen->setItem(zeile, SpalteArt, zelle(qs(kindName(z.kind))));
        // Seen across the room: what is still to fill.
        for (int s = 0; s < m_positionen->columnCount(); ++s) {
            m_positionen->item(zeile, s)->setForeground(z.judge ? palette().text().color()
                                                                : FarbeOffen);
        }
    }
    if (gewaehlt >= 0 && gewaehlt < m_positionen->rowCount()) {
        // Selected while signals are blocked, so the candidates are refreshed explicitly below.
        m_positionen->selectRow(gewaehlt);
    }
    m_offen->setText(qs(m_plan.openPositionsText(m_plan.session().number)));
    zeigeKandidaten();
}

void TEinsatzplan::zeigeKandidaten() {
    const std::optional<std::size_t> ort = position();
    // No position selected: no candidates. m_kandidaten keeps the order of the list rows, so a row
    // index is also a candidate index.
    m_kandidaten = ort ? m_plan.candidatesFor(*ort, m_suche->text().toStdU16String())
                       : std::vector<Candidate>();
    m_kandidatenListe->clear();
    for (const Candidate& kandidat : m_kandidaten) {
        QString eintrag = qs(judgeName(kandidat.judge));
        if (!kandidat.judge.verein.empty()) {
            eintrag += QStringLiteral(" \u2013 ") + qs(kandidat.judge.verein);
        }
        if (m_plan.swims(kandidat.judge)) {
            eintrag += QString::fromUtf8(TextSchwimmt);
        }
        // Shows where the candidate is already placed in the current session.
        if (const auto jetzt = m_plan.positionOf(kandidat.judge, m_plan.session().number)) {
            eintrag += QString::fromUtf8(TextJetzt) + qs(*jetzt);
        }
        m_kandidatenListe->addItem(eintrag);
    }
    // One candidate alone is taken with Enter; of several the user picks with the arrow keys.
    if (m_kandidaten.size() == 1) {
        m_kandidatenListe->setCurrentRow(0);
    }
    // Freeing and fixing need a filled position.
    const bool besetzt = ort && m_plan.plan().assignments[*ort].judge.has_value();
    m_einteilen->setEnabled(ort && m_kandidatenListe->currentRow() >= 0);
    m_freigeben->setEnabled(besetzt);
    m_festhalten->setEnabled(besetzt);
    // Checked only for a position filled by hand.
    m_festhalten->setChecked(besetzt &&
                             m_plan.plan().assignments[*ort].kind == AssignmentKind::ByHand);
}

std::optional<std::size_t> TEinsatzplan::position() const {
    // A current row can remain after its selection is cleared, so both the row's range and a
    // selection are required.
    const int zeile = m_positionen->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(m_plan.plan().assignments.size()) ||
        m_positionen->selectedItems().isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(zeile);
}

// On failure the error is shown, and zeige resets the controls to the model, for instance a lane
// count that was refused.
template <typename Aenderung> void TEinsatzplan::aendere(Aenderung aenderung) {
    try {
        aenderung();
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
        zeige();
    }
}

void TEinsatzplan::AbschnittChange() {
    // The spinner's number is turned into the plan's session of that number.
    aendere([this] { m_plan.setSession(m_plan.knownSession(m_abschnitt->value())); });
}

void TEinsatzplan::BahnenChange() {
    aendere([this] { m_plan.setLanes(m_bahnen->value()); });
}

void TEinsatzplan::MeldungenClick() {
    // The dialog opens in the folder of the list.
    const QStringList gewaehlt = m_dialoge.meldedateienOeffnen(this, ordnerVon(m_plan.listPath()));
    if (gewaehlt.isEmpty()) {
        return;
    }
    std::vector<std::string> pfade;
    for (const QString& datei : gewaehlt) {
        pfade.push_back(dateiPfad(datei));
    }
    // Reading runs inside aendere, so a file that cannot be read is reported to the user.
    aendere([&] { m_plan.setMeetEntries(readMeetEntries(m_dateien, pfade)); });
}

void TEinsatzplan::VorlageClick() {
    // Modal editor over the current template, applied only when accepted.
    TEinsatzplanVorlage vorlage(m_plan.positionTemplate(), this);
    if (vorlage.exec() == QDialog::Accepted) {
        aendere([&] { m_plan.setTemplate(vorlage.vorlage()); });
    }
}

void TEinsatzplan::PositionWahl() {
    zeigeKandidaten();
}

void TEinsatzplan::SucheChange() {
    zeigeKandidaten();
}

void TEinsatzplan::EinteilenClick() {
    const std::optional<std::size_t> ort = position();
    const int wahl = m_kandidatenListe->currentRow();
    // Returns when there is no position or no candidate row in range.
    if (!ort || wahl < 0 || wahl >= static_cast<int>(m_kandidaten.size())) {
        return;
    }
    // Copied before assign, because the change notice rebuilds m_kandidaten.
    const JudgeFields richter = m_kandidaten[static_cast<std::size_t>(wahl)].judge;
    bool eingeteilt = false;
    aendere([&] {
        m_plan.assign(*ort, richter);
        eingeteilt = true;
    });
    // A refused assignment leaves the selection and the search text as they were.
    if (!eingeteilt) {
        return;
    }
    // On to the next open position, ready for the next name.
    const std::vector<Assignment>& zeilen = m_plan.plan().assignments;
    // Searches only forward from the next row. If no open row follows, the selection stays.
    // Example: assigning row 2, with row 3 filled and row 4 open, selects row 4.
    for (std::size_t i = *ort + 1; i < zeilen.size(); ++i) {
        if (!zeilen[i].judge) {
            m_positionen->selectRow(static_cast<int>(i));
            break;
        }
    }
    // Clearing the text refreshes the candidates for the newly selected row.
    m_suche->clear();
    m_suche->setFocus();
}

void TEinsatzplan::FreigebenClick() {
    if (const std::optional<std::size_t> ort = position()) {
        aendere([&] { m_plan.clear(*ort); });
    }
}

void TEinsatzplan::FesthaltenClick() {
    if (const std::optional<std::size_t> ort = position()) {
        // The click has already toggled the button, so its new state is passed on.
        aendere([&] { m_plan.setFixed(*ort, m_festhalten->isChecked()); });
    }
}

void TEinsatzplan::VorschlagClick() {
    aendere([this] { m_plan.propose(); });
}

void TEinsatzplan::SpeichernClick() {
    // The suggested name carries the session number, for instance "Einsatzplan Abschnitt 3.pdf" in
    // the list's folder.
    const MeetSession abschnitt = m_plan.knownSession(m_plan.session().number);
    const std::optional<QString> datei =
        m_dialoge.planSpeichern(this, ordnerVon(m_plan.listPath()) + u'/' +
                                          QString::fromUtf8(PlanName).arg(abschnitt.number));
    if (!datei) {
        return;
    }
    const std::string pfad = dateiPfad(*datei);
    aendere([&] {
        const std::optional<MeetEntries>& meldungen = m_plan.meetEntries();
        // Passes null when no entries were read. writeReportPdf is handed over for a PDF to be
        // written.
        savePlan(m_plan.plan(), abschnitt, meldungen ? &*meldungen : nullptr, pfad, m_dateien,
                 writeReportPdf);
    });
}

} // namespace jurix
