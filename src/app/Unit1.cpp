#include "app/Unit1.h"

#include "Fensterentwurf.h"
#include "Hauptfenster.h"
#include "JudgeTableModel.h"
#include "Steuerelemente.h"
#include "Tabellenschritt.h"
#include "Verlauf.h"
#include "Zellhinweis.h"

#include "app/Etikettengruppe.h"
#include "judgefiles/JudgeFile.h"

#include "app/Dateidrucker.h"
#include "app/Dialoge.h"
#include "app/StringGrid.h"
#include "attendance/Fenstertasten.h"
#include "attendance/TAnwesenheit.h"
#include "planwindow/Einsatzplanhalter.h"
#include "planwindow/TEinsatzplan.h"
#include "platform/Printer.h"
#include "preview/BogenBildFeld.h"
#include "printing/OffsetFile.h"
#include "printing/PrintRun.h"
#include "printing/PrinterList.h"
#include "printing/SheetFormat.h"
#include "scaling/DialogPlacement.h"
#include "scaling/WindowPlacement.h"
#include "scaling/WindowScaling.h"
#include "shared/FileError.h"
#include "table/RowSort.h"
#include "widgets/Fensterteile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace jurix {

namespace {

// The window as it was designed, in pixels at 96 dots per inch, before the scaling.
constexpr int kEntwurfBreite = 827;
// The label group's row for the preview and the marked rows made it 36 pixels taller.
constexpr int kEntwurfHoehe = 454;
constexpr int kEntwurfLinks = 11;
constexpr int kEntwurfOben = 16;

// The judge table's column widths in pixels; final, they are not scaled again.
constexpr int kSpaltenbreiten[ColumnCount] = {48, 224, 224, 272, 96, 115, 48, 48, 48, 48, 48, 48};

constexpr char16_t kEtikettenformatText[] = u"Etiketten-\nformat";
constexpr char16_t kStartNrText[] = u"Start mit\nEtikett Nr.";
constexpr char16_t kAusdruckText[] = u"Etiketten";
} // namespace

TQRDruck::TQRDruck(Printer& drucker, Dateidrucker& dateidrucker, Shell& shell, Dialoge& dialoge,
                   TextFiles& dateien, QWidget* parent)
    : QWidget(parent), m_drucker(drucker), m_dateidrucker(dateidrucker), m_shell(shell),
      m_dialoge(dialoge), m_dateien(dateien),
      m_einsatzplaene(std::make_unique<Einsatzplanhalter>(dateien)) {
    setObjectName(QStringLiteral("QRDruck"));
    setWindowTitle(qs(Fenstertitel));
    setFont(entwurfsSchrift(true));
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    farben.setColor(QPalette::WindowText, Qt::black);
    setPalette(farben);
    setAutoFillBackground(true);

    // Until the first activation the grid shows the row it was designed with.
    m_editor.table() = JudgeTable();
    m_speicherstand.merke(m_editor.table());
    erstelleSteuerelemente();
    erstelleVerlauf();
    verbindeEreignisse();
    // Files dropped onto the window are imported.
    setAcceptDrops(true);

    setFixedSize(kEntwurfBreite, kEntwurfHoehe);
    move(kEntwurfLinks, kEntwurfOben);
    setMainWindow(this);
}

TQRDruck::~TQRDruck() {
    if (mainWindow() == this) {
        setMainWindow(nullptr);
        setWindowScale(DesignScale);
    }
    // The grid and its model read the table, and the steps change it and tell the window;
    // both are gone before the base class would delete them.
    delete m_verlauf;
    delete StringGrid1;
    delete m_modell;
}

void TQRDruck::entwurf(QWidget* steuerelement, const WindowRect& grenzen, bool eigeneSchrift) {
    Anker anker = Anker::Gruppe;
    if (steuerelement == StringGrid1) {
        anker = Anker::Gitter;
    } else if (steuerelement->parentWidget() == this) {
        anker = ankerAusEntwurf(grenzen, kEntwurfBreite);
    }
    m_entwurf.merke(steuerelement, grenzen, eigeneSchrift, anker);
}

void TQRDruck::erstelleVerlauf() {
    m_verlauf = new Verlauf(
        m_editor, *this,
        [this] {
            // A step back or again may move rows under their numbers.
            m_markierung.leeren();
            tabelleNeuZeigen();
            StringGrid1->zeigeAktuelleZelle();
        },
        [this] {
            // Not while the sort holds the table; typed text becomes a step first.
            if (!StringGrid1->isEnabled()) {
                return false;
            }
            StringGrid1->uebernehmeEditor();
            return true;
        });
}

void TQRDruck::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A desktop without a window manager may never activate the window; its first showing
    // then counts as the first activation.
    if (!m_aktiviert) {
        QMetaObject::invokeMethod(
            this, [this] { FormActivate(); }, Qt::QueuedConnection);
    }
}

void TQRDruck::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_aktiviert) {
        FormActivate();
    }
}

void TQRDruck::FormActivate() {
    // Twice would scale the window once more and replace the first judge with a fresh row.
    if (m_aktiviert) {
        return;
    }
    m_aktiviert = true;
    richteEin();
    // Files named on the command line come in once the window is ready, one after the other,
    // as if the user chose them.
    if (!m_startDateien.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            for (const QString& datei : std::exchange(m_startDateien, {})) {
                oeffneDatei(datei);
            }
        });
    }
}

void TQRDruck::oeffneNachDemStart(const QStringList& dateien) {
    m_startDateien = startDateien(dateien);
}

void TQRDruck::richteEin() {
    Scalieren();
    placeWhenShownAndFramed(*this, [this] { Scalieren(); });
    Etikettenformat->setCurrentIndex(FormatAvery);
    EtikettenformatChange();
    try {
        ensureOffsetFile();
    } catch (const std::exception& fehler) {
        m_dialoge.zeigeFehler(this, QString::fromUtf8(fehler.what()));
        return;
    }
    fuelleDruckerliste();
    SetzeDrucker();
    Label12->setText(qs(printerNameAt(m_drucker.printers(), m_drucker.printerIndex())));
    waehleDruckerEintrag(Label12->text());

    m_editor.resetToOneFreshRow();
    m_verlauf->leeren();
    m_speicherstand.merke(m_editor.table());
    tabelleNeuZeigen();
    StringGrid1->setFocus();
    SchalterOK->setFocus();
}

void TQRDruck::Scalieren() {
    // The convention every window follows: controls and their own fonts by 1024/640, the
    // window by 1.6, centred on the screen, its font by 1024/640 truncated. Where the screen's
    // free area is too small for that, by the largest factor at which the whole window,
    // frame included, fits it; the dialogs follow the same factor.
    const QSize rahmen = frameOf(*this);
    const QScreen* bildschirm = screen();
    const QRect flaeche = bildschirm != nullptr ? bildschirm->availableGeometry() : QRect();
    const WindowFit passend =
        fitMainWindow(kEntwurfBreite, kEntwurfHoehe, rahmen.width(), rahmen.height(),
                      {flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()});
    m_faktor = passend.factor;
    setWindowScale(m_faktor);
    m_entwurf.skaliere(m_faktor);
    // The scaled design is the smallest size; the user may make the window larger.
    setMinimumSize(passend.width, passend.height);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(passend.width, passend.height);
    if (bildschirm != nullptr) {
        move(passend.topLeft.left, passend.topLeft.top);
    }
    QFont schrift = font();
    schrift.setPointSize(scaleWindowFontSize(EntwurfSchriftPunkte, m_faktor));
    setFont(schrift);

    richteGitterEin();

    ZeileEinfuegen->setText(qs(TableEditor::InsertCaption));
    SchalterDatei->setText(qs(SchalterDateiText));
    SchalterSpeichern->setText(qs(SchalterSpeichernText));
    SchalterSortieren->setText(qs(SchalterSortierenText));
    SchalterAusdruck->setText(qs(kAusdruckText));
    Label_Start_Nr->setText(qs(kStartNrText));
    L_Etikettenformat->setText(qs(kEtikettenformatText));
    richteEtikettenGruppeAus();
}

void TQRDruck::richteGitterEin() {
    // Final column widths, chosen for the design's factor and brought to the window's.
    for (int spalte = 0; spalte < ColumnCount; ++spalte) {
        StringGrid1->setColWidth(spalte, rescaleDesignScaled(kSpaltenbreiten[spalte], m_faktor));
    }
    // The captions come from the model; the first number, taller rows, and the window's font
    // like every control without a font of its own.
    m_editor.table().setCell(col::Nummer, 1, rowNumberText(1));
    m_modell->neuLaden();
    StringGrid1->setDefaultRowHeight(scaleWindowLength(EntwurfZeilenhoehe, m_faktor));
    StringGrid1->setzeSchrift(font());
}

void TQRDruck::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ordneAn();
}

void TQRDruck::ordneAn() {
    // Before the first activation the window keeps its design.
    if (!m_aktiviert) {
        return;
    }
    m_entwurf.ordneAn(m_faktor, std::max(width() - minimumWidth(), 0),
                      std::max(height() - minimumHeight(), 0));
}

void TQRDruck::richteEtikettenGruppeAus() {
    L_Etikettenformat->resize(L_Etikettenformat->width(), Label_Start_Nr->height());
    const auto rechteck = [](const QWidget* steuerelement) {
        const QRect r = steuerelement->geometry();
        return WindowRect{r.x(), r.y(), r.width(), r.height()};
    };
    const EtikettenGruppenLage lage = etikettenGruppenLage(
        rechteck(SchalterAusdruck), rechteck(Etikettenformat), Spin_Start_Nr->height(),
        Label_Start_Nr->height(), CheckSeitenwechsel->height());
    Spin_Start_Nr->move(Spin_Start_Nr->x(), lage.startZahlOben);
    Label_Start_Nr->move(Label_Start_Nr->x(), lage.startTextOben);
    L_Etikettenformat->move(L_Etikettenformat->x(), lage.formatTextOben);
    CheckSeitenwechsel->move(CheckSeitenwechsel->x(), lage.seitenwechselOben);
}

void TQRDruck::EtikettenformatChange() {
    const StartLabel start =
        jurix::startLabelAfterFormatChange(Etikettenformat->currentIndex(), Spin_Start_Nr->value());
    Spin_Start_Nr->setMaximum(start.maximum);
    Spin_Start_Nr->setValue(start.value);
    BogenBild->setzeFormat(Etikettenformat->currentIndex());
    BogenBild->setzeStart(Spin_Start_Nr->value());
}

void TQRDruck::SchalterOKClick() {
    // Ends the program; closing asks first when the list holds unsaved changes.
    close();
}

bool TQRDruck::handlung(const std::function<void()>& aktion) {
    try {
        aktion();
        return true;
    } catch (const std::exception& fehler) {
        m_dialoge.zeigeFehler(this, QString::fromUtf8(messageForUser(fehler)));
        return false;
    }
}

QUndoStack& TQRDruck::verlauf() {
    return m_verlauf->stapel();
}

void TQRDruck::zelleEingegeben(int aCol, int aRow, std::u16string text) {
    m_verlauf->zeile(aRow, Tabellenschritt::Art::Eingabe,
                     [&] { m_editor.table().setCell(aCol, aRow, std::move(text)); });
}

void TQRDruck::tabelleNeuZeigen() {
    m_markierung.zeilenzahl(m_editor.table().dataRowCount());
    const int senkrecht = StringGrid1->verticalScrollBar()->value();
    const int waagerecht = StringGrid1->horizontalScrollBar()->value();
    m_modell->neuLaden();
    m_einsatzplaene->listeGeaendert(m_editor.table(), dateiPfad(m_letzteDatei.datei()));
    const TableView& ansicht = m_editor.view();
    StringGrid1->setzeAktuelleZelle(ansicht.currentColumn, ansicht.currentRow);
    StringGrid1->verticalScrollBar()->setValue(senkrecht);
    StringGrid1->horizontalScrollBar()->setValue(waagerecht);
    zeigeZeilenSchalter();
    folgeFokus();
}

void TQRDruck::zeigeZeilenSchalter() {
    const TableView& ansicht = m_editor.view();
    ZeileEinfuegen->setText(qs(ansicht.insertCaption));
    ZeileEinfuegen->setVisible(ansicht.insertVisible);
    ZeileLoeschen->setText(qs(ansicht.deleteCaption));
    ZeileLoeschen->setVisible(ansicht.deleteVisible);
    Label1->setText(qs(ansicht.rememberedText));
}

void TQRDruck::folgeFokus() {
    switch (m_editor.takeFocusRequest()) {
    case FocusRequest::Table:
        StringGrid1->setFocus();
        break;
    case FocusRequest::EndButton:
        SchalterOK->setFocus();
        break;
    case FocusRequest::None:
        break;
    }
}

void TQRDruck::StringGrid1SelectCell(int aCol, int aRow, bool& canSelect) {
    // The grid knows which cell is being left.
    TableView& ansicht = m_editor.view();
    ansicht.currentColumn = StringGrid1->Col();
    ansicht.currentRow = StringGrid1->Row();
    const int verlassenSpalte = ansicht.currentColumn;
    const int verlassen = ansicht.currentRow;
    m_verlauf->zeile(verlassen, Tabellenschritt::Art::Verlassen,
                     [&] { canSelect = m_editor.selectCell(aCol, aRow); });
    m_modell->zeileGeaendert(verlassen);
    zeigeZeilenSchalter();
    if (!canSelect) {
        // The rule itself says nothing; the cell says what it takes.
        StringGrid1->zeigeZellhinweis(verlassenSpalte, verlassen, qs(zellHinweis(verlassenSpalte)));
    }
}

void TQRDruck::StringGrid1KeyDown(int key) {
    const int zeile = m_editor.view().rememberedRow;
    m_verlauf->zeile(zeile, Tabellenschritt::Art::Eingabe, [&] { m_editor.keyDown(key); });
    m_modell->zeileGeaendert(zeile);
}

void TQRDruck::StringGrid1MouseDown(MouseButton button, int aCol, int aRow) {
    m_verlauf->zeile(aRow, Tabellenschritt::Art::Sonstige,
                     [&] { m_editor.mouseDown(button, aCol, aRow); });
    m_modell->zeileGeaendert(aRow);
}

void TQRDruck::ZeileEinfuegenClick() {
    StringGrid1->uebernehmeEditor();
    m_verlauf->ganzeTabelle([this] { m_editor.insertRowBelowRemembered(); });
    m_markierung.leeren();
    tabelleNeuZeigen();
}

void TQRDruck::ZeileLoeschenClick() {
    StringGrid1->uebernehmeEditor();
    m_verlauf->ganzeTabelle([this] { m_editor.deleteRememberedRow(); });
    tabelleNeuZeigen();
}

void TQRDruck::BedienungFreigeben(bool frei) {
    for (QWidget* steuerelement :
         {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(SchalterDatei),
          static_cast<QWidget*>(SchalterSpeichern), static_cast<QWidget*>(SchalterSortieren),
          static_cast<QWidget*>(SchalterAnwesenheit), static_cast<QWidget*>(SchalterEinsatzplan),
          static_cast<QWidget*>(ZeileEinfuegen), static_cast<QWidget*>(ZeileLoeschen),
          static_cast<QWidget*>(GruppeDrucker), static_cast<QWidget*>(GroupBox1)}) {
        steuerelement->setEnabled(frei);
    }
    QCoreApplication::processEvents();
}

void TQRDruck::SchalterSortierenClick() {
    StringGrid1->uebernehmeEditor();
    BedienungFreigeben(false);
    {
        ZeichnenAus aus(*this);
        m_verlauf->ganzeTabelle([this] { sortRows(m_editor.table()); });
        m_markierung.leeren();
        tabelleNeuZeigen();
    }
    BedienungFreigeben(true);
}

void TQRDruck::SchalterAnwesenheitClick() {
    oeffneFenster(Fenster::Anwesenheit);
}

void TQRDruck::SchalterEinsatzplanClick() {
    oeffneFenster(Fenster::Einsatzplan);
}

void TQRDruck::oeffneFenster(Fenster fenster) {
    StringGrid1->uebernehmeEditor();
    if (fenster == Fenster::Einsatzplan) {
        handlung([this] {
            m_einsatzplaene->zeige(m_editor.table(), dateiPfad(m_letzteDatei.datei()), *this, true,
                                   [this](TEinsatzplan& plan) {
                                       verbindeFenstertasten(
                                           plan, [this](Fenster f) { oeffneFenster(f); });
                                   });
        });
        return;
    }
    // The account follows the check-ins of the station, so it opens beside the check-in window.
    std::vector<Fenster> dazu;
    if (fenster == Fenster::Kampfrichtergestellung) {
        dazu.push_back(fenster);
    }
    TAnwesenheit::zeige(
        m_editor.table(), m_letzteDatei.datei(), m_dateien,
        [this](const TableRow& zeile) { return nimmKampfrichterAuf(zeile); }, dazu, this,
        m_einsatzplaene.get());
}

int TQRDruck::nimmKampfrichterAuf(const TableRow& zeile) {
    int neu = 0;
    m_verlauf->ganzeTabelle([&] { neu = appendJudge(m_editor.table(), zeile); });
    tabelleNeuZeigen();
    return neu;
}

} // namespace jurix
