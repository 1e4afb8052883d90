#include "gestellung/TKampfrichtergestellung.h"

#include "checkin/SessionTitle.h"
#include "gestellung/Gestellungsdialoge.h"
#include "messages/HinweisArt.h"
#include "messages/ZeigeHinweis.h"
#include "platform/TextFile.h"
#include "report/qt/ReportPdf.h"
#include "report/ui/ReportDialog.h"
#include "scaling/DialogPlacement.h"
#include "scaling/WindowScaling.h"
#include "shared/FileError.h"
#include "widgets/Fensterteile.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace jurix {
namespace {

const char* const TextMeldungenOeffnen = "&Meldungen \u00f6ffnen \u2026";
const char* const TextMeldungen = "Meldungen: %1";
const char* const TextMeldungenVon = "Meldungen: %1, %2";
const char* const TextVereine = "%1 Vereine";
const char* const TextEinVerein = "1 Verein";
const char* const TextOhneMeldungen =
    "Noch keine Meldungen: Bitte \u00f6ffnen Sie die Lenex-Datei des Wettkampfs oder die "
    "DSV-Vereinsmeldelisten der Vereine (dazu, wenn vorhanden, die Wettkampfdefinitionsliste).";
const char* const TextOhneAbschnitt =
    "Kein Abschnitt gew\u00e4hlt: Bitte w\u00e4hlen Sie ihn im Fenster \"Anwesenheit\".";
const char* const SpaltenKonto[] = {"Verein", "Starts", "Soll", "Zugesagt", "Anwesend", "Fehlend"};
const char* const TextSumme = "Soll %1, anwesend %2, fehlend %3";
const char* const TextSummeStrafe = "Soll %1, anwesend %2, fehlend %3, Strafe %4";
const char* const TextEinstellungen = "&Kampfrichter je Verein und Abschnitt";
const char* const SpaltenRegel[] = {"ab Starts", "Kampfrichter"};
const char* const TextZeileHinzufuegen = "Zeile &hinzuf\u00fcgen";
const char* const TextZeileEntfernen = "Zeile &entfernen";
const char* const TextAusland = "&Gastvereine aus dem Ausland stellen keine Kampfrichter";
const char* const TextStrafe = "&Strafe je fehlendem Kampfrichter:";
const char* const TextKeineStrafe = "keine";
const char* const TextEuro = " \u20ac";
const char* const TextAlleAbschnitte = "&alle Abschnitte";
const char* const TextBericht = "&Bericht";
const char* const TextSchliessen = "S&chlie\u00dfen";
const char* const BerichtName = "Kampfrichtergestellung";
const char* const BerichtNameAbschnitt = "Kampfrichtergestellung Abschnitt %1";
// The printout is what the report is mostly wanted for; the dialog offers the CSV file too.
const char* const EndungPdf = ".pdf";

constexpr int SchriftFenster = 8;
// Design size before the scaling: the account over its settings, narrow enough to stand beside
// the check-in window, and at factor 1 with its frame on a screen of 1024 × 768.
constexpr int Breite = 480;
constexpr int Hoehe = 440;
// The steps of the rule in sight without scrolling: the usual table has four.
constexpr int RegelZeilen = 4;
// The fewest clubs the account shows without scrolling, however small the window.
constexpr int KontoZeilen = 3;
// Pixels a table's row has besides its text.
constexpr int ZeilenRand = 6;
// A frame around the control that has the keyboard, seen at a glance.
const char* const FokusRahmen =
    "QPushButton:focus, QCheckBox:focus, QDoubleSpinBox:focus, QTableWidget:focus "
    "{ border: 2px solid palette(highlight); }";

const QColor FarbeVollstaendig(27, 124, 44);
const QColor FarbeFehlend(192, 28, 40);

QString zahl(int wert) {
    return QString::number(wert);
}

// A button that the keyboard reaches by Tab and its letter, but that a click does not leave
// holding the keyboard: a scanner's blank typed into the window presses nothing.
QPushButton* schalter(QWidget* eltern, const char* name, const char* beschriftung) {
    QPushButton* knopfMitBuchstabe = knopf(eltern, name, beschriftung);
    knopfMitBuchstabe->setFocusPolicy(Qt::TabFocus);
    return knopfMitBuchstabe;
}

void melde(const ClubAccountModel::Problems& probleme) {
    for (const std::u16string& problem : probleme) {
        ZeigeFehler(problem);
    }
}

// A cell of the rule table as a number; one that is none gives a number the rule refuses, so
// that the user reads the rule's own sentence.
int zahlIn(const QTableWidgetItem* eintrag) {
    bool gelesen = false;
    const int wert = eintrag != nullptr ? eintrag->text().trimmed().toInt(&gelesen) : 0;
    return gelesen ? wert : -1;
}

} // namespace

TKampfrichtergestellung::TKampfrichtergestellung(const std::string& listenPfad, TextFiles& dateien,
                                                 Gestellungsdialoge& dialoge, QWidget* parent)
    : TKampfrichtergestellung(listenPfad, dateien, nullptr, &dialoge, parent) {}

TKampfrichtergestellung::TKampfrichtergestellung(const std::string& listenPfad, TextFiles& dateien,
                                                 QWidget* parent)
    : TKampfrichtergestellung(listenPfad, dateien, std::make_unique<QtGestellungsdialoge>(),
                              nullptr, parent) {}

TKampfrichtergestellung::TKampfrichtergestellung(const std::string& listenPfad, TextFiles& dateien,
                                                 std::unique_ptr<Gestellungsdialoge> eigene,
                                                 Gestellungsdialoge* fremde, QWidget* parent)
    : QDialog(parent), m_listenPfad(listenPfad), m_dateien(dateien),
      m_eigeneDialoge(std::move(eigene)), m_dialoge(fremde != nullptr ? *fremde : *m_eigeneDialoge),
      m_modell(dateien, listenPfad) {
    setObjectName(QStringLiteral("TKampfrichtergestellung"));
    setWindowTitle(qs(Titel));
    erstelleSteuerelemente();
    skaliere();
    placeWhenShownAndFramed(*this, [this] {
        skaliere();
        m_neben.again(*this);
    });
    m_modell.subscribe([this] { zeige(); });
    zeige();
}

TKampfrichtergestellung::~TKampfrichtergestellung() = default;

void TKampfrichtergestellung::erstelleSteuerelemente() {
    m_meldungenText = new QLabel(this);
    m_meldungenText->setObjectName(QStringLiteral("Meldungen"));
    m_meldungenText->setWordWrap(true);
    auto* meldungenOeffnen = schalter(this, "SchalterMeldungen", TextMeldungenOeffnen);
    auto* meldungenZeile = new QHBoxLayout;
    meldungenZeile->addWidget(m_meldungenText, 1);
    meldungenZeile->addWidget(meldungenOeffnen);

    m_hinweise = new QLabel(this);
    m_hinweise->setObjectName(QStringLiteral("Hinweise"));
    m_hinweise->setWordWrap(true);
    m_hinweise->setTextFormat(Qt::PlainText);
    QPalette warnfarbe = m_hinweise->palette();
    warnfarbe.setColor(QPalette::WindowText, FarbeFehlend);
    m_hinweise->setPalette(warnfarbe);
    // Every warning whole, however many lines: the table gives way.
    m_hinweise->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    m_abschnittText = new QLabel(this);
    m_abschnittText->setObjectName(QStringLiteral("Abschnitt"));
    m_abschnittText->setWordWrap(true);
    QFont fett = m_abschnittText->font();
    fett.setBold(true);
    m_abschnittText->setFont(fett);

    m_konto = tabelleMit(this, "Konto", SpaltenKonto);
    // The numbers as wide as they need, the club's name takes the rest.
    m_konto->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_konto->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_konto->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_konto->setSelectionMode(QAbstractItemView::NoSelection);
    // Only to be read: the keyboard passes it by.
    m_konto->setFocusPolicy(Qt::NoFocus);
    // As high as the window lets it be, down to the few clubs skaliere() keeps in sight.
    m_konto->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_summe = new QLabel(this);
    m_summe->setObjectName(QStringLiteral("Summe"));

    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->addLayout(meldungenZeile);
    spalte->addWidget(m_hinweise);
    spalte->addWidget(m_abschnittText);
    // The account takes what the window grows by.
    spalte->addWidget(m_konto, 1);
    spalte->addWidget(m_summe);
    spalte->addWidget(erstelleEinstellungen());
    spalte->addLayout(erstelleUntereZeile());
    // Placed beside the check-in window on a small screen, the window may get less room than
    // its controls need: they then scroll rather than reach under the panel or off the screen.
    auto* rollen = new QScrollArea(this);
    rollen->setWidget(inhalt);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setFocusPolicy(Qt::NoFocus);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rollen);

    connect(meldungenOeffnen, &QPushButton::clicked, this, [this] { MeldungenClick(); });
    // Tab goes as the eye reads: down the window, and left to right in a line.
    const std::array<QWidget*, 9> reihenfolge = {
        meldungenOeffnen,
        m_regel,
        findChild<QPushButton*>(QStringLiteral("SchalterZeileHinzufuegen")),
        findChild<QPushButton*>(QStringLiteral("SchalterZeileEntfernen")),
        m_ausland,
        m_strafe,
        m_alleAbschnitte,
        findChild<QPushButton*>(QStringLiteral("SchalterBericht")),
        findChild<QPushButton*>(QStringLiteral("SchalterSchliessen"))};
    for (std::size_t i = 1; i < reihenfolge.size(); ++i) {
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    }
    // Where the keyboard is, the user sees it.
    setStyleSheet(QString::fromLatin1(FokusRahmen));
}

QGroupBox* TKampfrichtergestellung::erstelleEinstellungen() {
    auto* einstellungen = new QGroupBox(text(TextEinstellungen), this);
    m_regel = tabelleMit(einstellungen, "Regel", SpaltenRegel);
    m_regel->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_regel->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_regel->setSelectionMode(QAbstractItemView::SingleSelection);
    m_regel->setTabKeyNavigation(false);
    auto* hinzufuegen = schalter(einstellungen, "SchalterZeileHinzufuegen", TextZeileHinzufuegen);
    auto* entfernen = schalter(einstellungen, "SchalterZeileEntfernen", TextZeileEntfernen);
    auto* regelSchalter = new QVBoxLayout;
    regelSchalter->addWidget(hinzufuegen);
    regelSchalter->addWidget(entfernen);
    regelSchalter->addStretch();
    auto* regelZeile = new QHBoxLayout;
    regelZeile->addWidget(m_regel, 1);
    regelZeile->addLayout(regelSchalter);

    m_ausland = new QCheckBox(text(TextAusland), einstellungen);
    m_ausland->setObjectName(QStringLiteral("Ausland"));
    m_ausland->setFocusPolicy(Qt::TabFocus);
    m_strafe = new QDoubleSpinBox(einstellungen);
    m_strafe->setObjectName(QStringLiteral("Strafe"));
    // German amounts, "25,00 €", whatever the system's language.
    m_strafe->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_strafe->setDecimals(2);
    m_strafe->setRange(0.0, MaxFineEuros);
    m_strafe->setSuffix(text(TextEuro));
    // At 0 the meet charges no fine.
    m_strafe->setSpecialValueText(text(TextKeineStrafe));
    // Taken when the user is done, not at each digit, so that no half-typed amount is saved.
    m_strafe->setKeyboardTracking(false);
    auto* strafeText = new QLabel(text(TextStrafe), einstellungen);
    strafeText->setBuddy(m_strafe);
    auto* strafeZeile = new QHBoxLayout;
    strafeZeile->addWidget(strafeText);
    strafeZeile->addWidget(m_strafe, 1);

    auto* einstellungsSpalte = new QVBoxLayout(einstellungen);
    einstellungsSpalte->addLayout(regelZeile);
    einstellungsSpalte->addWidget(m_ausland);
    einstellungsSpalte->addLayout(strafeZeile);

    // Queued: the answer to an edit may rebuild the table or show a message, which must not
    // happen while the table is still handing the edit over.
    connect(
        m_regel, &QTableWidget::itemChanged, this, [this] { RegelChange(); }, Qt::QueuedConnection);
    connect(hinzufuegen, &QPushButton::clicked, this, [this] { ZeileHinzufuegenClick(); });
    connect(entfernen, &QPushButton::clicked, this, [this] { ZeileEntfernenClick(); });
    connect(m_ausland, &QCheckBox::toggled, this, [this] { AuslandChange(); });
    connect(m_strafe, &QDoubleSpinBox::valueChanged, this, [this] { StrafeChange(); });
    return einstellungen;
}

QHBoxLayout* TKampfrichtergestellung::erstelleUntereZeile() {
    m_alleAbschnitte = new QCheckBox(text(TextAlleAbschnitte), this);
    m_alleAbschnitte->setObjectName(QStringLiteral("AlleAbschnitte"));
    m_alleAbschnitte->setFocusPolicy(Qt::TabFocus);
    auto* bericht = schalter(this, "SchalterBericht", TextBericht);
    auto* schliessen = schalter(this, "SchalterSchliessen", TextSchliessen);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(m_alleAbschnitte);
    unten->addWidget(bericht);
    unten->addWidget(schliessen);
    connect(bericht, &QPushButton::clicked, this, [this] { BerichtClick(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    return unten;
}

void TKampfrichtergestellung::skaliere() {
    // The main window's factor where the screen has room, else smaller, the fonts alike.
    scaleWindowFont(*this, SchriftFenster, fitToScreen(*this, Breite, Hoehe));
    // Rows as high as the font now chosen needs; the rule's usual steps in sight, more scroll,
    // and the account never less than a few clubs.
    const int zeile = fontMetrics().height() + ZeilenRand;
    const auto hoeheFuer = [zeile](const QTableWidget* tabelle, int zeilen) {
        return tabelle->horizontalHeader()->sizeHint().height() + zeilen * zeile +
               2 * tabelle->frameWidth();
    };
    for (QTableWidget* tabelle : {m_konto, m_regel}) {
        tabelle->verticalHeader()->setMinimumSectionSize(zeile);
        tabelle->verticalHeader()->setDefaultSectionSize(zeile);
    }
    m_regel->setFixedHeight(hoeheFuer(m_regel, RegelZeilen));
    m_konto->setMinimumHeight(hoeheFuer(m_konto, KontoZeilen));
}

void TKampfrichtergestellung::stelleNeben(const QWidget& fenster, const QWidget& freiZuHalten) {
    m_neben.take(*this, fenster, freiZuHalten);
}

void TKampfrichtergestellung::liesGespeichertes() {
    melde(m_modell.load());
}

void TKampfrichtergestellung::zeigeAnmeldungen(const std::optional<MeetSession>& abschnitt,
                                               std::span<const JournalEntry> eintraege) {
    m_modell.setCheckIns(abschnitt, eintraege);
}

void TKampfrichtergestellung::MeldungenClick() {
    const QStringList gewaehlt = m_dialoge.meldedateienOeffnen(this, ordnerVon(m_listenPfad));
    if (gewaehlt.isEmpty()) {
        return;
    }
    std::vector<std::string> pfade;
    for (const QString& datei : gewaehlt) {
        pfade.push_back(dateiPfad(datei));
    }
    melde(m_modell.openEntries(pfade));
}

void TKampfrichtergestellung::RegelChange() {
    std::vector<OwedStep> schritte;
    for (int zeile = 0; zeile < m_regel->rowCount(); ++zeile) {
        schritte.push_back({zahlIn(m_regel->item(zeile, 0)), zahlIn(m_regel->item(zeile, 1))});
    }
    melde(m_modell.setSteps(std::move(schritte)));
}

void TKampfrichtergestellung::ZeileHinzufuegenClick() {
    melde(m_modell.addStep());
}

void TKampfrichtergestellung::ZeileEntfernenClick() {
    const int gewaehlt = m_regel->currentRow();
    melde(m_modell.removeStep(gewaehlt >= 0 ? std::optional(static_cast<std::size_t>(gewaehlt))
                                            : std::nullopt));
}

void TKampfrichtergestellung::AuslandChange() {
    melde(m_modell.setForeignClubsExempt(m_ausland->isChecked()));
}

void TKampfrichtergestellung::StrafeChange() {
    melde(m_modell.setFine(m_strafe->value()));
}

void TKampfrichtergestellung::zeige() {
    zeigeEinstellungen();
    zeigeHinweise();
    zeigeKonto();
}

bool TKampfrichtergestellung::zeigtEinstellungen() const {
    const AccountSettings& einstellungen = m_modell.settings();
    const std::vector<OwedStep>& schritte = einstellungen.rule.steps;
    if (m_regel->rowCount() != static_cast<int>(schritte.size()) ||
        m_ausland->isChecked() == einstellungen.foreignClubsOwe ||
        fineCentsOf(m_strafe->value()) != einstellungen.fineCentsPerMissing) {
        return false;
    }
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const int zeile = static_cast<int>(i);
        if (zahlIn(m_regel->item(zeile, 0)) != schritte[i].fromStarts ||
            zahlIn(m_regel->item(zeile, 1)) != schritte[i].judges) {
            return false;
        }
    }
    return true;
}

void TKampfrichtergestellung::zeigeEinstellungen() {
    if (zeigtEinstellungen()) {
        return;
    }
    // Filled without answering itself: only the user's edits are changes.
    const QSignalBlocker regelStill(m_regel);
    const QSignalBlocker auslandStill(m_ausland);
    const QSignalBlocker strafeStill(m_strafe);
    const AccountSettings& einstellungen = m_modell.settings();
    const std::vector<OwedStep>& schritte = einstellungen.rule.steps;
    m_regel->setRowCount(static_cast<int>(schritte.size()));
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const int zeile = static_cast<int>(i);
        for (const auto& [spalte, wert] :
             {std::pair(0, schritte[i].fromStarts), std::pair(1, schritte[i].judges)}) {
            auto* eintrag = new QTableWidgetItem(zahl(wert));
            eintrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_regel->setItem(zeile, spalte, eintrag);
        }
    }
    m_ausland->setChecked(!einstellungen.foreignClubsOwe);
    m_strafe->setValue(fineEurosOf(einstellungen));
}

void TKampfrichtergestellung::zeigeHinweise() {
    std::vector<std::u16string> hinweise = m_modell.warnings();
    const std::optional<MeetEntries>& meldungen = m_modell.entries();
    if (!meldungen) {
        hinweise.emplace_back(text(TextOhneMeldungen).toStdU16String());
        m_meldungenText->clear();
    } else {
        const std::size_t anzahl = meldungen->clubs.size();
        const QString vereine = anzahl == 1
                                    ? text(TextEinVerein)
                                    : text(TextVereine).arg(static_cast<qulonglong>(anzahl));
        m_meldungenText->setText(
            meldungen->meetName.empty()
                ? text(TextMeldungen).arg(vereine)
                : text(TextMeldungenVon).arg(qs(meldungen->meetName), vereine));
    }
    QStringList zeilen;
    for (const std::u16string& hinweis : hinweise) {
        zeilen << qs(hinweis);
    }
    m_hinweise->setText(zeilen.join(u'\n'));
    m_hinweise->setVisible(!zeilen.isEmpty());
}

void TKampfrichtergestellung::zeigeKonto() {
    const std::optional<MeetSession> abschnitt = m_modell.session();
    m_abschnittText->setText(abschnitt ? qs(sessionTitle(*abschnitt)) : text(TextOhneAbschnitt));
    const std::vector<ClubAccountLine> zeilen = m_modell.lines();
    const AccountSettings& einstellungen = m_modell.settings();
    m_konto->setRowCount(static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const ClubAccountLine& z = zeilen[i];
        const int zeile = static_cast<int>(i);
        m_konto->setItem(zeile, 0, zelle(qs(clubCaption(z, einstellungen)), false));
        int spalte = 1;
        for (const int wert : {z.starts, z.owed, z.promised, z.present, z.missing}) {
            m_konto->setItem(zeile, spalte++, zelle(zahl(wert), true));
        }
        // Seen across the room: red while a judge is missing, green once the club is complete.
        const QColor farbe = z.missing > 0 ? FarbeFehlend : FarbeVollstaendig;
        for (int s = 0; s < m_konto->columnCount(); ++s) {
            m_konto->item(zeile, s)->setBackground(farbe);
            m_konto->item(zeile, s)->setForeground(Qt::white);
        }
    }
    const AccountTotals summe = totalsOf(zeilen);
    const std::optional<long long> strafe = fineFor(summe.missing, einstellungen);
    const QString text =
        strafe ? jurix::text(TextSummeStrafe)
                     .arg(summe.owed)
                     .arg(summe.present)
                     .arg(summe.missing)
                     .arg(qs(euroText(*strafe)))
               : jurix::text(TextSumme).arg(summe.owed).arg(summe.present).arg(summe.missing);
    m_summe->setText(zeilen.empty() ? QString() : text);
}

void TKampfrichtergestellung::BerichtClick() {
    const std::optional<Report> bericht = m_modell.report(m_alleAbschnitte->isChecked());
    if (!bericht) {
        ZeigeFehler(text(TextOhneMeldungen).toStdU16String());
        return;
    }
    const std::optional<int> abschnitt = m_modell.reportedSession(m_alleAbschnitte->isChecked());
    const QString name = abschnitt ? text(BerichtNameAbschnitt).arg(*abschnitt) : text(BerichtName);
    const std::optional<QString> datei =
        m_dialoge.berichtSpeichern(this, ordnerVon(m_listenPfad) + u'/' + name + text(EndungPdf));
    if (!datei) {
        return;
    }
    try {
        // UTF-8, as the report's files and the PDF writer take a path on every system.
        saveReport(*bericht, datei->toStdString(), m_dateien);
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    confirmReportSaved(*datei);
}

} // namespace jurix
