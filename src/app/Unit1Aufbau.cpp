/*
 * Builds every control of the main window, each at its design rectangle through entwurf, and then
 * connects each control's signals and the grid's callbacks to the window's handlers.
 * erstelleSteuerelemente has to run before verbindeEreignisse, because the connecting code
 * dereferences the control pointers that the creating code sets, including those set by
 * erstelleGruppeDrucker and erstelleGruppeEtiketten. The order of creation also sets the stacking
 * and the keyboard order. The grid reads the table through JudgeTableModel over m_editor, and a
 * cell the user types goes back through OnSetCell to zelleEingegeben.
 */
#include "app/Unit1.h"

#include "Hauptfenster.h"
#include "JudgeTableModel.h"
#include "Schaltbilder.h"
#include "Steuerelemente.h"

#include "app/StringGrid.h"
#include "attendance/Fenstertasten.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

// The main window's controls as its design has them, and what each of them calls.
namespace jurix {

namespace {

// The starting width that erstelleSteuerelemente gives to each of the ColumnCount grid columns.
constexpr int kEntwurfSpaltenbreite = 40;
// The hint under the grid: the grid spans design y 8 to 237, and this label starts at 238,
// right-aligned to x 819 (508 + 311), which is the grid's right edge (8 + 811).
constexpr char16_t kLabel2Text[] = u"Wechsel \"MWD\" oder \"ja / nein\" auch mit Rechtsklick ";
constexpr char16_t kSchalterAnwesenheitText[] = u"Anwesenheit";
constexpr char16_t kSchalterEinsatzplanText[] = u"&Einsatzplan";
constexpr char16_t kZeileEinfuegenEntwurf[] = u"neue Zeile einfügen";
constexpr char16_t kDummyMemoText[] = u"Ausdruck auf\nAVERY Zweckform 3659";

// Set as Label2's WindowText palette colour, not as a stylesheet, so the label's font and
// alignment stay as set.
const QColor kHinweisBlau(0, 84, 227);

} // namespace

void TQRDruck::erstelleSteuerelemente() {
    // Hidden helpers first, so that the visible controls lie above them.
    Label1 = beschriftung(this, "Label1", u"Label1");
    entwurf(Label1, {120, 280, 69, 30});
    Label1->hide();
    Label12 = beschriftung(this, "Label12", u"Label12");
    entwurf(Label12, {16, 359, 42, 14});
    Label12->hide();
    // Created hidden, like Label1, Label12 and DummyMemo1; made before the visible controls so
    // that those lie above them.
    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    entwurf(PaintBox1, {359, 288, 105, 105});
    PaintBox1->hide();
    DummyMemo1 = new QPlainTextEdit(qs(kDummyMemoText), this);
    DummyMemo1->setObjectName(QStringLiteral("DummyMemo1"));
    DummyMemo1->setFont(entwurfsSchrift(false));
    // Passed with eigeneSchrift set, as Label2 is below; both are the controls whose font is set
    // here from entwurfsSchrift.
    entwurf(DummyMemo1, {332, 324, 169, 49}, true);
    DummyMemo1->setEnabled(false);
    DummyMemo1->hide();

    Label2 = beschriftung(this, "Label2", kLabel2Text);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setFont(entwurfsSchrift(true));
    QPalette blau = Label2->palette();
    blau.setColor(QPalette::WindowText, kHinweisBlau);
    Label2->setPalette(blau);
    entwurf(Label2, {508, 238, 311, 14}, true);

    // The model works over m_editor, so the grid shows whatever the table rules hold. Nothing
    // flows back to the table until verbindeEreignisse sets OnSetCell.
    m_modell = new JudgeTableModel(m_editor, this);
    StringGrid1 = new StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(m_modell);
    // Every column gets the same design width here, whatever its content.
    for (int spalte = 0; spalte < ColumnCount; ++spalte) {
        StringGrid1->setColWidth(spalte, kEntwurfSpaltenbreite);
    }
    StringGrid1->setDefaultRowHeight(EntwurfZeilenhoehe);
    // This is only the design size; ordneAn later gives the grid whatever the window has beyond
    // its scaled design size.
    entwurf(StringGrid1, {8, 8, 811, 229});

    const QStyle* stil = style();
    // The row buttons sit at design y 263 and are 101 wide with a 6 gap: "Datei" at 32 ends at
    // 133, and "speichern" starts at 139.
    SchalterDatei = schalter(this, "SchalterDatei", SchalterDateiText,
                             stil->standardIcon(QStyle::SP_DialogOpenButton));
    entwurf(SchalterDatei, {32, 263, 101, 31});
    SchalterSpeichern = schalter(this, "SchalterSpeichern", SchalterSpeichernText,
                                 stil->standardIcon(QStyle::SP_DialogSaveButton));
    entwurf(SchalterSpeichern, {139, 263, 101, 31});
    SchalterSortieren = schalter(this, "SchalterSortieren", SchalterSortierenText,
                                 schaltbildIcon(Schaltbild::Sortieren));
    entwurf(SchalterSortieren, {363, 263, 101, 31});
    // In the free room between "speichern" and "sortieren", so that no control moved for it.
    SchalterAnwesenheit = schalter(this, "SchalterAnwesenheit", kSchalterAnwesenheitText,
                                   stil->standardIcon(QStyle::SP_DialogApplyButton));
    zeigeFenstertaste(*SchalterAnwesenheit, Fenster::Anwesenheit);
    // 11 to either side of the row: "speichern" ends at 240 (139 + 101), this button spans 251 to
    // 352, and "sortieren" starts at 363.
    entwurf(SchalterAnwesenheit, {251, 263, 101, 31});
    ZeileEinfuegen = schalter(this, "ZeileEinfuegen", kZeileEinfuegenEntwurf,
                              schaltbildIcon(Schaltbild::ZeileNeu));
    entwurf(ZeileEinfuegen, {587, 263, 101, 31});
    // Created hidden, with the caption deleteCaption gives for a count of 1.
    ZeileLoeschen = schalter(this, "ZeileLoeschen", TableEditor::deleteCaption(1),
                             schaltbildIcon(Schaltbild::ZeileWeg));
    entwurf(ZeileLoeschen, {694, 263, 101, 31});
    ZeileLoeschen->hide();

    // Made after the row buttons, so the keyboard reaches both groups after them.
    erstelleGruppeDrucker();
    erstelleGruppeEtiketten();

    // Vertical and without text; Fortschritt shows it in place of BogenBild only while labels
    // print.
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setTextVisible(false);
    entwurf(Gauge1, {353, 311, 50, 94});
    Gauge1->hide();

    // In the free room between "sortieren" and "neue Zeile", so that no control moved for it,
    // and made last, so that the keyboard reaches it after every control it reached before.
    SchalterEinsatzplan = schalter(this, "SchalterEinsatzplan", kSchalterEinsatzplanText,
                                   stil->standardIcon(QStyle::SP_FileDialogDetailedView));
    zeigeFenstertaste(*SchalterEinsatzplan, Fenster::Einsatzplan);
    // The same 11 gap on both sides: "sortieren" ends at 464, this button spans 475 to 576, and
    // "neue Zeile" starts at 587.
    entwurf(SchalterEinsatzplan, {475, 263, 101, 31});
}

void TQRDruck::verbindeEreignisse() {
    // The grid and model hooks are plain callback members, not signals; each lambda captures this,
    // so the window must outlive the grid and the model.
    m_modell->OnSetCell = [this](int aCol, int aRow, std::u16string text) {
        zelleEingegeben(aCol, aRow, std::move(text));
    };
    StringGrid1->OnSelectCell = [this](int aCol, int aRow, bool& canSelect) {
        StringGrid1SelectCell(aCol, aRow, canSelect);
    };
    StringGrid1->OnKeyDown = [this](int key) {
        StringGrid1KeyDown(key);
    };
    StringGrid1->OnMouseDown = [this](MouseButton button, int aCol, int aRow) {
        StringGrid1MouseDown(button, aCol, aRow);
    };
    connect(SchalterDatei, &QPushButton::clicked, this, [this] { SchalterDateiClick(); });
    connect(SchalterSpeichern, &QPushButton::clicked, this, [this] { SchalterSpeichernClick(); });
    connect(SchalterSortieren, &QPushButton::clicked, this, [this] { SchalterSortierenClick(); });
    connect(SchalterAnwesenheit, &QPushButton::clicked, this,
            [this] { SchalterAnwesenheitClick(); });
    connect(SchalterEinsatzplan, &QPushButton::clicked, this,
            [this] { SchalterEinsatzplanClick(); });
    // The window keys F9 to F11 all go to oeffneFenster, which tells them apart by the Fenster
    // value.
    verbindeFenstertasten(*this, [this](Fenster fenster) { oeffneFenster(fenster); });
    connect(ZeileEinfuegen, &QPushButton::clicked, this, [this] { ZeileEinfuegenClick(); });
    connect(ZeileLoeschen, &QPushButton::clicked, this, [this] { ZeileLoeschenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(SchalterDrucker, &QPushButton::clicked, this, [this] { SchalterDruckerClick(); });
    connect(Schalter_kalibrieren, &QPushButton::clicked, this,
            [this] { Schalter_kalibrierenClick(); });
    connect(SchalterAusdruck, &QPushButton::clicked, this, [this] { SchalterAusdruckClick(); });
    // Only a choice of the user changes the printer; the window's own selections do not.
    connect(ComboBoxDrucker, &QComboBox::activated, this, [this] { ComboBoxDruckerChange(); });
    connect(Etikettenformat, &QComboBox::activated, this, [this] { EtikettenformatChange(); });
    // The label group's hooks: row marking, preview and the link between the start number and the
    // sheet picture.
    verbindeEtikettenGruppe();
}

} // namespace jurix
