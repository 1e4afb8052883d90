/*
 * Lets the organiser edit the template of positions as a five-column table of text cells, and
 * hands back the parsed result. The constructor copies the given template into m_vorlage and draws
 * it. The buttons add, remove or reset rows only in the table. OK alone turns the cells back into
 * a template through templateOfCells, stores it and accepts. Cancelling rejects and leaves
 * m_vorlage as it was given, so vorlage() then returns the original.
 */
#include "planwindow/TEinsatzplanVorlage.h"

#include "Planfenster.h"

#include "messages/ZeigeHinweis.h"
#include "shared/Sentence.h"
#include "widgets/Fensterteile.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace jurix {
namespace {

// This header order is the column order that zeige fills, that ZeileHinzufuegenClick indexes (1,
// 2, 4) and that OkClick hands to templateOfCells; changing one means changing all.
const std::array<const char*, 5> Spalten = {"Position", "Anzahl", "je Bahn", "Qualifikation",
                                            "Lenex-Rolle"};
const char* const TextErklaerung =
    "Eine Zeile je Position, in der Reihenfolge, in der sie besetzt werden: Reichen die "
    "Kampfrichter nicht, bleiben die unteren offen. \"Anzahl\" Positionen gibt es einmal im "
    "Abschnitt, \"je Bahn\" auf jeder Bahn. Qualifikation: WKR, ST, AW, SCH, FW oder leer. Die "
    "\u00fcbliche Vorlage ist ein Anfang; es gilt, was die Ausschreibung der Veranstaltung "
    "verlangt.";
const char* const TextHinzufuegen = "Zeile &hinzuf\u00fcgen";
const char* const TextEntfernen = "Zeile &entfernen";
const char* const TextUeblich = "\u00dcbliche &Vorlage";
const char* const TextOk = "OK";
const char* const TextAbbrechen = "Abbrechen";

} // namespace

TEinsatzplanVorlage::TEinsatzplanVorlage(const PositionTemplate& vorlage, QWidget* parent)
    : QDialog(parent), m_vorlage(vorlage) {
    setObjectName(QStringLiteral("TEinsatzplanVorlage"));
    setWindowTitle(qs(Titel));
    auto* erklaerung = new QLabel(QString::fromUtf8(TextErklaerung), this);
    erklaerung->setWordWrap(true);
    m_tabelle = new QTableWidget(0, static_cast<int>(Spalten.size()), this);
    m_tabelle->setObjectName(QStringLiteral("Vorlage"));
    QStringList ueberschriften;
    for (const char* spalte : Spalten) {
        ueberschriften << QString::fromUtf8(spalte);
    }
    m_tabelle->setHorizontalHeaderLabels(ueberschriften);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the blanket mode, so only the position column stretches and the other four keep to
    // their contents.
    m_tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* hinzufuegen = knopf(this, "SchalterZeileHinzufuegen", TextHinzufuegen);
    auto* entfernen = knopf(this, "SchalterZeileEntfernen", TextEntfernen);
    auto* ueblich = knopf(this, "SchalterUeblicheVorlage", TextUeblich);
    auto* ok = knopf(this, "SchalterOk", TextOk);
    auto* abbrechen = knopf(this, "SchalterAbbrechen", TextAbbrechen);
    auto* unten = new QHBoxLayout;
    unten->addWidget(hinzufuegen);
    unten->addWidget(entfernen);
    unten->addWidget(ueblich);
    unten->addStretch();
    unten->addWidget(ok);
    unten->addWidget(abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(erklaerung);
    spalte->addWidget(m_tabelle, 1);
    spalte->addLayout(unten);

    connect(hinzufuegen, &QPushButton::clicked, this, [this] { ZeileHinzufuegenClick(); });
    connect(entfernen, &QPushButton::clicked, this, [this] { ZeileEntfernenClick(); });
    connect(ueblich, &QPushButton::clicked, this, [this] { UeblicheVorlageClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    zeige(m_vorlage);
    // Room for the five columns and the usual ten positions.
    resize(sizeHint().expandedTo(QSize(620, 420)));
}

void TEinsatzplanVorlage::zeige(const PositionTemplate& vorlage) {
    // Setting the row count drops surplus rows and adds blank ones, and each cell then gets a
    // fresh item, so a shorter template leaves no stale rows behind.
    m_tabelle->setRowCount(static_cast<int>(vorlage.size()));
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const TemplateRow& zeile = vorlage[i];
        const std::array<std::u16string, 5> zellen = {
            zeile.position, numberText(zeile.count), numberText(zeile.perLane),
            std::u16string(qualificationName(zeile.qualification)), zeile.lenexRole};
        for (std::size_t s = 0; s < zellen.size(); ++s) {
            m_tabelle->setItem(static_cast<int>(i), static_cast<int>(s),
                               new QTableWidgetItem(qs(zellen[s])));
        }
    }
}

void TEinsatzplanVorlage::ZeileHinzufuegenClick() {
    const int zeile = m_tabelle->rowCount();
    m_tabelle->insertRow(zeile);
    // The new row starts as one position in the session, none per lane, Lenex role OTH; columns 0
    // and 3 get no item, which OkClick reads as empty text. With ten rows shown, the new row has
    // index 10.
    for (const auto& [spalte, wert] : {std::pair(1, "1"), std::pair(2, "0"), std::pair(4, "OTH")}) {
        m_tabelle->setItem(zeile, spalte, new QTableWidgetItem(QString::fromLatin1(wert)));
    }
    m_tabelle->setCurrentCell(zeile, 0);
    m_tabelle->editItem(m_tabelle->item(zeile, 0));
}

void TEinsatzplanVorlage::ZeileEntfernenClick() {
    const int zeile = m_tabelle->currentRow();
    // With no row chosen the last row goes, so repeated clicks shorten the table from the bottom.
    m_tabelle->removeRow(zeile >= 0 ? zeile : m_tabelle->rowCount() - 1);
}

void TEinsatzplanVorlage::UeblicheVorlageClick() {
    // Only the table changes; m_vorlage keeps its value until OK accepts.
    zeige(defaultTemplate());
}

void TEinsatzplanVorlage::OkClick() {
    std::vector<std::vector<std::u16string>> zellen;
    for (int zeile = 0; zeile < m_tabelle->rowCount(); ++zeile) {
        std::vector<std::u16string>& werte = zellen.emplace_back();
        for (int spalte = 0; spalte < m_tabelle->columnCount(); ++spalte) {
            const QTableWidgetItem* eintrag = m_tabelle->item(zeile, spalte);
            // A cell without an item, such as one left untouched after adding a row, counts as
            // empty text, so templateOfCells gets as many strings per row as there are columns.
            werte.push_back(eintrag != nullptr ? eintrag->text().toStdU16String()
                                               : std::u16string());
        }
    }
    TemplateReading gelesen = templateOfCells(zellen);
    // A refused table keeps the dialog open with the user's cells untouched for correcting, and
    // m_vorlage unchanged.
    if (!gelesen.problem.empty()) {
        ZeigeFehler(gelesen.problem);
        return;
    }
    m_vorlage = std::move(gelesen.rows);
    accept();
}

} // namespace jurix
