// The main window's printer group and label group: the printer list, its setup and
// calibration, and the print run with its progress.
#include "app/Unit1.h"

#include "JudgeTableModel.h"
#include "Schaltbilder.h"
#include "Steuerelemente.h"
#include "Verlauf.h"
#include "app/Druckablauf.h"
#include "app/Zeilenmarkierung.h"

#include "app/Dateidrucker.h"
#include "app/Dialoge.h"
#include "app/StringGrid.h"
#include "calibration/TStartkartenSetup.h"
#include "messages/HinweisBilder.h"
#include "messages/StarteHilfe.h"
#include "messages/ZeigeHinweis.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "preview/BogenBildFeld.h"
#include "preview/TVorschau.h"
#include "printing/OffsetFile.h"
#include "printing/PrintReport.h"
#include "printing/PrintRun.h"
#include "printing/PrinterList.h"
#include "printing/SheetFormat.h"
#include "widgets/Fensterteile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>

namespace jurix {

namespace {

constexpr char16_t kGruppeDruckerText[] = u" Drucker ";
constexpr char16_t kLabel7Text[] = u" Name";
constexpr char16_t kLabel6Text[] = u" Kopien";
constexpr char16_t kSchalterDruckerText[] = u"Setup";
constexpr char16_t kSchalterKalibrierenText[] = u"kalibrieren";
constexpr char16_t kGroupBox1Text[] = u" QR-Etiketten ";
constexpr char16_t kEtikettenformatEntwurf[] = u"Etikettenformat:   AVERY Zweckform 3659";
constexpr char16_t kSeitenwechselText[] = u" Seitenwechsel bei Vereinswechsel";
constexpr char16_t kStartNrEntwurf[] = u"Start mit Etikett Nr.";
constexpr char16_t kAusdruckEntwurf[] = u"Etiketten drucken";
constexpr char16_t kSchalterOKText[] = u"Ende";
constexpr char16_t kHelpBtnText[] = u"Hilfe";
constexpr char16_t kVorschauText[] = u"Vorschau";
constexpr char16_t kNurMarkierteText[] = u"nur markierte Zeilen";
// Shown by meldeGedruckt with the PDF path appended when the shell cannot open the file.
constexpr char16_t kDateiNichtGeoeffnet[] = u"Die PDF-Datei kann nicht ge\u00f6ffnet werden:\n";

// Both groups grew by one row for the preview and the marked rows.
constexpr int kGruppenHoehe = 139;

} // namespace

// The progress of a print run: the window takes no input and the vertical bar advances per
// label.
class TQRDruck::Fortschritt final : public PrintProgress {
public:
    // Holds only a reference, so it must not outlive the window; druckeEtiketten creates it on the
    // stack for a single run.
    explicit Fortschritt(TQRDruck& fenster) : m_fenster(fenster) {}

    // Disables the whole window, so no click or key reaches the table during the run. With 24
    // labels, for example, the bar runs from 0 to 24, and setPosition(12) shows it half full.
    void begin(int anzahl) override {
        m_fenster.setEnabled(false);
        m_fenster.Gauge1->setRange(0, anzahl);
        m_fenster.Gauge1->setValue(0);
        // The bar stands where the sheet picture is.
        m_fenster.BogenBild->hide();
        m_fenster.Gauge1->show();
    }
    void setPosition(int position) override { m_fenster.Gauge1->setValue(position); }
    // Lets the bar repaint while the run keeps the thread busy; the window is disabled, so user
    // input can change nothing meanwhile.
    void processEvents() override { QCoreApplication::processEvents(); }
    // Undoes begin: the bar hides, the sheet picture returns and input is accepted again.
    void end() override {
        m_fenster.Gauge1->hide();
        m_fenster.BogenBild->show();
        m_fenster.setEnabled(true);
    }

private:
    TQRDruck& m_fenster;
};

void TQRDruck::erstelleGruppeDrucker() {
    GruppeDrucker = new QGroupBox(qs(kGruppeDruckerText), this);
    GruppeDrucker->setObjectName(QStringLiteral("GruppeDrucker"));
    // Design rectangle x 47 to 336 and y 304 to 443 (304 + 139); the label group uses the same
    // height.
    entwurf(GruppeDrucker, {47, 304, 289, kGruppenHoehe});
    Label7 = beschriftung(GruppeDrucker, "Label7", kLabel7Text);
    entwurf(Label7, {8, 25, 49, 21});
    Label6 = beschriftung(GruppeDrucker, "Label6", kLabel6Text);
    entwurf(Label6, {8, 65, 41, 14});
    // The copies label and field are disabled, and SetzeDrucker resets the value to 1 on each
    // printer change, so the copy count stays at 1 here.
    Label6->setEnabled(false);

    ComboBoxDrucker = new QComboBox(GruppeDrucker);
    ComboBoxDrucker->setObjectName(QStringLiteral("ComboBoxDrucker"));
    ComboBoxDrucker->setEditable(false);
    // The list shows at most four printers before it scrolls.
    ComboBoxDrucker->setMaxVisibleItems(4);
    entwurf(ComboBoxDrucker, {64, 24, 217, 22});

    Kopien = new QSpinBox(GruppeDrucker);
    Kopien->setObjectName(QStringLiteral("Kopien"));
    Kopien->setRange(1, 999);
    Kopien->setValue(1);
    Kopien->setEnabled(false);
    entwurf(Kopien, {64, 62, 49, 23});

    SchalterDrucker = schalter(GruppeDrucker, "SchalterDrucker", kSchalterDruckerText);
    entwurf(SchalterDrucker, {127, 62, 75, 22});
    Schalter_kalibrieren =
        schalter(GruppeDrucker, "Schalter_kalibrieren", kSchalterKalibrierenText);
    entwurf(Schalter_kalibrieren, {206, 62, 75, 22});
}

void TQRDruck::erstelleGruppeEtiketten() {
    GroupBox1 = new QGroupBox(qs(kGroupBox1Text), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Spans design x 410 to 779, to the right of the printer group, at the same y.
    entwurf(GroupBox1, {410, 304, 369, kGruppenHoehe});
    L_Etikettenformat = beschriftung(GroupBox1, "L_Etikettenformat", kEtikettenformatEntwurf);
    entwurf(L_Etikettenformat, {12, 20, 250, 14});
    Label_Start_Nr = beschriftung(GroupBox1, "Label_Start_Nr", kStartNrEntwurf);
    Label_Start_Nr->setWordWrap(true);
    entwurf(Label_Start_Nr, {12, 66, 102, 27});

    Etikettenformat = new QComboBox(GroupBox1);
    Etikettenformat->setObjectName(QStringLiteral("Etikettenformat"));
    // One entry per SheetFormats entry, in the same order, so druckAuswahl can pass currentIndex
    // as the format's position.
    for (const auto& format : SheetFormats) {
        Etikettenformat->addItem(qs(format.text));
    }
    entwurf(Etikettenformat, {74, 22, 167, 22});

    CheckSeitenwechsel = new QCheckBox(qs(kSeitenwechselText), GroupBox1);
    CheckSeitenwechsel->setObjectName(QStringLiteral("CheckSeitenwechsel"));
    entwurf(CheckSeitenwechsel, {12, 47, 237, 17});

    Spin_Start_Nr = new QSpinBox(GroupBox1);
    Spin_Start_Nr->setObjectName(QStringLiteral("Spin_Start_Nr"));
    // Start numbers 1 to 12; verbindeEtikettenGruppe links this field to BogenBild in both
    // directions.
    Spin_Start_Nr->setRange(1, 12);
    Spin_Start_Nr->setValue(1);
    entwurf(Spin_Start_Nr, {74, 67, 49, 23});

    SchalterAusdruck = schalter(GroupBox1, "SchalterAusdruck", kAusdruckEntwurf,
                                schaltbildIcon(Schaltbild::Etiketten));
    entwurf(SchalterAusdruck, {150, 64, 81, 29});
    SchalterOK =
        schalter(GroupBox1, "SchalterOK", kSchalterOKText, schalterGlyphIcon(SchalterGlyph::Close));
    entwurf(SchalterOK, {272, 20, 81, 29});
    HelpBtn = schalter(GroupBox1, "HelpBtn", kHelpBtnText,
                       schalterGlyphIcon(SchalterGlyph::QuestionMark));
    entwurf(HelpBtn, {272, 64, 81, 29});

    CheckNurMarkierte = new QCheckBox(qs(kNurMarkierteText), GroupBox1);
    CheckNurMarkierte->setObjectName(QStringLiteral("CheckNurMarkierte"));
    entwurf(CheckNurMarkierte, {12, 106, 130, 17});
    SchalterVorschau = schalter(GroupBox1, "SchalterVorschau", kVorschauText,
                                style()->standardIcon(QStyle::SP_FileDialogContentsView));
    entwurf(SchalterVorschau, {150, 100, 81, 29});
    // Beside the start label, in the room the progress bar takes while labels print; it
    // follows the label group when the window grows.
    BogenBild = new BogenBildFeld(this);
    BogenBild->setObjectName(QStringLiteral("BogenBild"));
    // Registered through m_entwurf.merke with Anker::Rechts rather than through entwurf. Its
    // parent is the window, not GroupBox1, so its rectangle is in window coordinates: x 358 to
    // 402, inside Gauge1's 353 to 403, which is why the bar can stand in its place.
    m_entwurf.merke(BogenBild, {358, 336, 44, 62}, false, Anker::Rechts);

    // The labels lie under the fields they overlap.
    L_Etikettenformat->lower();
    Label_Start_Nr->lower();
}

// Shown in the order printerListOrder gives, which need not be the platform's order;
// druckerPosition maps a name back. Index -1 leaves nothing selected until SetzeDrucker picks the
// current printer.
void TQRDruck::fuelleDruckerliste() {
    QStringList namen;
    for (const std::u16string& name : printerListOrder(m_drucker.printers())) {
        namen << qs(name);
    }
    ComboBoxDrucker->clear();
    ComboBoxDrucker->addItems(namen);
    ComboBoxDrucker->setCurrentIndex(-1);
}

int TQRDruck::druckerPosition(const QString& name) const {
    return printerPosition(m_drucker.printers(), name.toStdU16String());
}

void TQRDruck::waehleDruckerEintrag(const QString& name) {
    // MatchFixedString compares without regard to case. A name not in the list gives -1, which
    // clears the selection rather than keeping a wrong entry.
    ComboBoxDrucker->setCurrentIndex(ComboBoxDrucker->findText(name, Qt::MatchFixedString));
}

// Copies go back to 1 first. A current printer index outside the platform's list, such as -1 with
// no printer chosen, shows no selection.
void TQRDruck::SetzeDrucker() {
    Kopien->setValue(1);
    const std::vector<std::u16string> namen = m_drucker.printers();
    const int aktuell = m_drucker.printerIndex();
    if (aktuell < 0 || aktuell >= static_cast<int>(namen.size())) {
        ComboBoxDrucker->setCurrentIndex(-1);
        return;
    }
    waehleDruckerEintrag(qs(namen[static_cast<std::size_t>(aktuell)]));
}

void TQRDruck::ComboBoxDruckerChange() {
    // Positions are whole numbers of any size, so list and printer stay in step for any
    // number of printers.
    m_drucker.setPrinterIndex(druckerPosition(ComboBoxDrucker->currentText()));
}

// A cancelled dialog leaves the printer and the list as they were; a chosen name becomes the
// current printer by its platform position and is then shown.
void TQRDruck::SchalterDruckerClick() {
    const std::optional<QString> gewaehlt =
        m_dialoge.druckerEinrichten(this, ComboBoxDrucker->currentText());
    if (!gewaehlt) {
        return;
    }
    m_drucker.setPrinterIndex(druckerPosition(*gewaehlt));
    SetzeDrucker();
}

int TQRDruck::kalibrieren() {
    // Created for this one use and released when it closes, also after a failure.
    TStartkartenSetup setup(m_drucker, m_druckZustand, m_shell, std::string(OffsetFileName), this);
    // The setup asks through frageDruckdatei, so a printer that writes a file gets a target before
    // the setup prints to it.
    setup.setDruckvorbereitung([this] { return frageDruckdatei(); });
    setup.Scalieren();
    const int ergebnis = setup.exec();
    // Its test page may have found the printer gone.
    if (!m_drucker.currentInstalled()) {
        druckerlisteErneuern();
    }
    return ergebnis;
}

// The order matters: the platform's list first, then the combo box from it, then the selection
// from the refreshed current index.
void TQRDruck::druckerlisteErneuern() {
    m_drucker.refreshPrinters();
    fuelleDruckerliste();
    SetzeDrucker();
}

void TQRDruck::Schalter_kalibrierenClick() {
    // Run through handlung, so a file failure in the setup ends in the standard error box instead
    // of leaving this click.
    handlung([this] { kalibrieren(); });
}

// A real printer needs no question and passes at once. For a file printer, the chosen path goes
// both to the printer and to m_druckdatei, which meldeGedruckt reports and offers to open.
bool TQRDruck::frageDruckdatei() {
    if (!m_dateidrucker.schreibtDatei()) {
        return true;
    }
    const std::optional<QString> datei = m_dialoge.pdfSpeichern(this);
    if (!datei) {
        return false;
    }
    m_dateidrucker.setzeDatei(*datei);
    m_druckdatei = *datei;
    return true;
}

void TQRDruck::SchalterAusdruckClick() {
    druckeEtiketten(false);
}

void TQRDruck::SchalterVorschauClick() {
    druckeEtiketten(true);
}

// Passes the format position, start number, page-break flag, the "nur markierte" choice and the
// row marks to waehleZeilen. Any message it returns is shown, and an empty choice ends the print
// before anything runs.
std::optional<PrintChoice> TQRDruck::druckAuswahl() {
    Druckwahl wahl = waehleZeilen(
        {Etikettenformat->currentIndex(), Spin_Start_Nr->value(), CheckSeitenwechsel->isChecked()},
        CheckNurMarkierte->isChecked(), m_markierung);
    if (wahl.fehler) {
        zeigeMeldung(*wahl.fehler);
    }
    return wahl.auswahl;
}

void TQRDruck::zeigeMeldung(const Meldung& meldung) {
    ZeigeHinweis(meldung.text, 1, 1, TSchalterKind::OK, TSchalterKind::Custom,
                 TSchalterKind::Custom, TSchalterKind::Custom, meldung.art);
}

void TQRDruck::druckeEtiketten(bool vorschau) {
    // Takes over a cell still being edited, so the run sees the last typed text.
    StringGrid1->uebernehmeEditor();
    const std::optional<PrintChoice> auswahl = druckAuswahl();
    if (!auswahl) {
        return;
    }
    // Once the table is checked and the offsets are known: the preview, then the file.
    const auto vorbereitung = [this, vorschau, &auswahl] {
        if (vorschau) {
            TVorschau fenster(m_editor.table(), *auswahl, m_druckZustand.offsetX,
                              m_druckZustand.offsetY, this);
            if (fenster.exec() != QDialog::Accepted) {
                return false;
            }
        }
        return frageDruckdatei();
    };
    handlung([&] {
        // On the stack inside handlung, so its scope ends even when the run throws.
        Fortschritt fortschritt(*this);
        PrintResult ergebnis;
        try {
            // The run trims the cells: a step to undo like every change of the table.
            m_verlauf->ganzeTabelle([&] {
                // The run is given kalibrieren to call for offsets, the progress sink, and the
                // preparation above; the printer name comes from the combo box text, not from the
                // platform index.
                ergebnis = jurix::runPrintJob(
                    m_editor.table(), m_drucker, m_druckZustand,
                    ComboBoxDrucker->currentText().toStdU16String(), *auswahl,
                    std::string(OffsetFileName), [this] { return kalibrieren(); }, fortschritt,
                    vorbereitung);
            });
        } catch (...) {
            // The run trims the cells before anything else.
            tabelleNeuZeigen();
            // The grid shows the trimmed cells before handlung shows the error.
            throw;
        }
        tabelleNeuZeigen();
        // A run that found its printer gone refreshes the list before its messages show.
        if (druckerlisteVeraltet(ergebnis)) {
            druckerlisteErneuern();
        }
        for (const Meldung& meldung : meldungenNachDruck(ergebnis)) {
            zeigeMeldung(meldung);
        }
        // The summary with labels and pages comes only for a run that printed, after the other
        // messages.
        if (ergebnis.kind == PrintResult::Kind::Printed) {
            meldeGedruckt(ergebnis);
        }
    });
}

// For a real printer, a single note with labels, pages and printer name; for a file printer, the
// same counts with the file path and a yes or no question on opening it.
void TQRDruck::meldeGedruckt(const PrintResult& ergebnis) {
    if (!m_dateidrucker.schreibtDatei()) {
        ZeigeHinweis(printerReport(ergebnis.labels, ergebnis.pages,
                                   ComboBoxDrucker->currentText().toStdU16String()),
                     1, 1, TSchalterKind::OK, TSchalterKind::Custom, TSchalterKind::Custom,
                     TSchalterKind::Custom, hinweisArt::Hinweis);
        return;
    }
    const std::u16string bericht =
        fileReport(ergebnis.labels, ergebnis.pages, m_druckdatei.toStdU16String());
    if (ZeigeHinweis(bericht + std::u16string(AskToOpenFile), 2, 1, TSchalterKind::Yes,
                     TSchalterKind::No, TSchalterKind::Custom, TSchalterKind::Custom,
                     hinweisArt::Hinweis) != ergebnis::Yes) {
        return;
    }
    // Opened by the shell's file association; a failure shows the path in an error box, and the
    // print itself still stands.
    if (!m_shell.openFile(std::filesystem::path(dateiPfad(m_druckdatei)))) {
        ZeigeHinweis(std::u16string(kDateiNichtGeoeffnet) + m_druckdatei.toStdU16String(), 1, 1,
                     TSchalterKind::OK, TSchalterKind::Custom, TSchalterKind::Custom,
                     TSchalterKind::Custom, hinweisArt::Fehler);
    }
}

// Shift is tested first, so Shift with Ctrl held counts as a Shift click. The model is then told
// so it redraws the marks.
void TQRDruck::NummerKlick(int aRow, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        m_markierung.umschaltKlick(aRow);
    } else if (modifiers.testFlag(Qt::ControlModifier)) {
        m_markierung.strgKlick(aRow);
    } else {
        m_markierung.klick(aRow);
    }
    m_modell->markierungGeaendert();
}

void TQRDruck::verbindeEtikettenGruppe() {
    // The model asks the window for each row's mark, so the marks live only in m_markierung.
    m_modell->IstMarkiert = [this](int zeile) {
        return m_markierung.markiert(zeile);
    };
    StringGrid1->OnNummerKlick = [this](int aRow, Qt::KeyboardModifiers modifiers) {
        NummerKlick(aRow, modifiers);
    };
    connect(SchalterVorschau, &QPushButton::clicked, this, [this] { SchalterVorschauClick(); });
    // A two-way link: setValue emits valueChanged only when the value changes, so a start chosen
    // on the picture does not loop back.
    connect(Spin_Start_Nr, &QSpinBox::valueChanged, BogenBild, &BogenBildFeld::setzeStart);
    connect(BogenBild, &BogenBildFeld::startGewaehlt, Spin_Start_Nr, &QSpinBox::setValue);
}

void TQRDruck::HelpBtnClick() {
    // Opens the judge help page through the shell.
    StarteHilfe(kHilfeseiteKampfrichter, m_shell);
}

} // namespace jurix
