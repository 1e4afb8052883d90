/*
 * Implements a dialog that edits one MeetSession, with its fields filled in from a proposal, plus
 * the two checks for dates and times. abschnitt() reads the current fields with surrounding blanks
 * trimmed. accept() runs both checks on exactly those values. It closes the dialog only when both
 * pass, and otherwise names the fault and moves the focus to the wrong field. istDatum and
 * istUhrzeit stand alone, so other callers can check a session the same way.
 */
#include "Abschnittseingabe.h"

#include "messages/HinweisArt.h"
#include "messages/ZeigeHinweis.h"
#include "widgets/Fensterteile.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

namespace jurix {
namespace {

const char* const Titel = "Abschnitt hinzuf\u00fcgen";
const char* const TextNummer = "Nummer";
const char* const TextDatum = "Datum (TT.MM.JJJJ)";
const char* const TextBeginn = "Beginn (HH:MM)";
const char* const TextName = "Name";
const char* const FormatDatum = "dd.MM.yyyy";
const char* const FormatUhrzeit = "HH:mm";
constexpr std::u16string_view FalschesDatum =
    u"Das Datum ist als TT.MM.JJJJ einzugeben, zum Beispiel 17.12.2026.";
constexpr std::u16string_view FalscheUhrzeit =
    u"Der Beginn ist als HH:MM einzugeben, zum Beispiel 09:30.";
// The spin box takes session numbers from 1 up to this value.
constexpr int HoechsteNummer = 999;

// Trimming makes " 09:30 " both stored and checked as "09:30".
std::u16string getrimmt(const QLineEdit* feld) {
    return feld->text().trimmed().toStdU16String();
}

} // namespace

// Besides the form, the date must exist: "31.02.2026" matches the pattern but gives an invalid
// QDate, so it fails.
bool istDatum(const std::u16string& text) {
    return text.empty() || QDate::fromString(qs(text), QString::fromLatin1(FormatDatum)).isValid();
}

// An hour or minute out of range, such as "25:00", gives an invalid QTime and fails.
bool istUhrzeit(const std::u16string& text) {
    return text.empty() ||
           QTime::fromString(qs(text), QString::fromLatin1(FormatUhrzeit)).isValid();
}

TAbschnittseingabe::TAbschnittseingabe(const MeetSession& vorschlag, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TAbschnittseingabe"));
    setWindowTitle(text(Titel));
    m_nummer = new QSpinBox(this);
    m_nummer->setObjectName(QStringLiteral("Nummer"));
    m_nummer->setRange(1, HoechsteNummer);
    // The range is set first, so a proposed number outside 1 to 999 is clamped by the spin box; a
    // proposal of 0 shows as 1.
    m_nummer->setValue(vorschlag.number);
    m_datum = new QLineEdit(qs(vorschlag.date), this);
    m_datum->setObjectName(QStringLiteral("Datum"));
    m_beginn = new QLineEdit(qs(vorschlag.startTime), this);
    m_beginn->setObjectName(QStringLiteral("Beginn"));
    m_name = new QLineEdit(qs(vorschlag.name), this);
    m_name->setObjectName(QStringLiteral("Name"));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to this class's own accept override, so the checks run; Cancel closes the dialog
    // unchecked.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TAbschnittseingabe::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* formular = new QFormLayout(this);
    formular->addRow(text(TextNummer), m_nummer);
    formular->addRow(text(TextDatum), m_datum);
    formular->addRow(text(TextBeginn), m_beginn);
    formular->addRow(text(TextName), m_name);
    formular->addRow(knoepfe);
    // The proposed name is selected, so typing replaces it, while Enter keeps the whole proposal.
    m_name->setFocus();
    m_name->selectAll();
}

MeetSession TAbschnittseingabe::abschnitt() const {
    // Built from whatever the fields hold now, so the caller reads the result after the dialog was
    // accepted.
    return {m_nummer->value(), getrimmt(m_datum), getrimmt(m_beginn), getrimmt(m_name)};
}

void TAbschnittseingabe::accept() {
    const MeetSession eingegeben = abschnitt();
    // The reports sort and name the sessions by date and time: a wrong form would stay in
    // the journal for good.
    if (!istDatum(eingegeben.date)) {
        ZeigeFehler(FalschesDatum);
        // The dialog stays open with the cursor in the field that failed; the time is checked only
        // once the date passes.
        m_datum->setFocus();
        return;
    }
    if (!istUhrzeit(eingegeben.startTime)) {
        ZeigeFehler(FalscheUhrzeit);
        m_beginn->setFocus();
        return;
    }
    // Reached only when both the date and the time pass.
    QDialog::accept();
}

} // namespace jurix
