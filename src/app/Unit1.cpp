#include "app/Unit1.h"

#include "Fensterentwurf.h"
#include "JudgeTableModel.h"
#include "Schaltbilder.h"
#include "Steuerelemente.h"
#include "Tabellenschritt.h"
#include "Verlauf.h"
#include "Zellhinweis.h"

#include "app/Dateidrucker.h"
#include "app/Dialoge.h"
#include "app/StringGrid.h"
#include "attendance/Fenstertasten.h"
#include "attendance/TAnwesenheit.h"
#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileRefused.h"
#include "messages/HinweisBilder.h"
#include "messages/ZeigeHinweis.h"
#include "planwindow/Einsatzplanhalter.h"
#include "planwindow/TEinsatzplan.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "preview/BogenBildFeld.h"
#include "printing/OffsetFile.h"
#include "printing/PrintRun.h"
#include "printing/SheetFormat.h"
#include "scaling/DialogPlacement.h"
#include "scaling/WindowScaling.h"
#include "shared/FileError.h"
#include "table/RowSort.h"
#include "table/TableCleaning.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace jurix {

namespace {

// The window as it was designed, in pixels at 96 dots per inch, before the scaling.
constexpr int kEntwurfBreite = 827;
// The label group's row for the preview and the marked rows made it 36 pixels taller.
constexpr int kEntwurfHoehe = 454;
constexpr int kEntwurfLinks = 11;
constexpr int kEntwurfOben = 16;
constexpr int kEntwurfSpaltenbreite = 40;
constexpr int kEntwurfZeilenhoehe = 16;

// The judge table's column widths in pixels; final, they are not scaled again.
constexpr int kSpaltenbreiten[ColumnCount] = {48, 224, 224, 272, 96, 115, 48, 48, 48, 48, 48, 48};

constexpr char16_t kLabel2Text[] = u"Wechsel \"MWD\" oder \"ja / nein\" auch mit Rechtsklick ";
constexpr char16_t kSchalterDateiText[] = u"csv-Datei\neinlesen";
constexpr char16_t kSchalterSpeichernText[] = u"csv-Datei\nspeichern";
constexpr char16_t kSchalterSortierenText[] = u"Liste\nsortieren";
constexpr char16_t kSchalterAnwesenheitText[] = u"Anwesenheit";
constexpr char16_t kSchalterEinsatzplanText[] = u"&Einsatzplan";
constexpr char16_t kZeileEinfuegenEntwurf[] = u"neue Zeile einfügen";
constexpr char16_t kEtikettenformatText[] = u"Etiketten-\nformat";
constexpr char16_t kStartNrText[] = u"Start mit\nEtikett Nr.";
constexpr char16_t kAusdruckText[] = u"Etiketten";
constexpr char16_t kDummyMemoText[] = u"Ausdruck auf\nAVERY Zweckform 3659";

const QColor kHinweisBlau(0, 84, 227);

// Half of a difference, truncated, as the label group's alignment counts.
int halbe(int differenz) {
    return differenz / 2;
}

// The path of a chosen file in the file system's own encoding.
std::string dateiPfad(const QString& datei) {
    return QFile::encodeName(datei).toStdString();
}

// Stops the window's redrawing for a long change of the table and repaints it once at the end.
class ZeichnenAus {
public:
    explicit ZeichnenAus(QWidget& fenster) : m_fenster(fenster) {
        m_fenster.setUpdatesEnabled(false);
    }
    ~ZeichnenAus() {
        m_fenster.setUpdatesEnabled(true);
        m_fenster.update();
    }
    ZeichnenAus(const ZeichnenAus&) = delete;
    ZeichnenAus& operator=(const ZeichnenAus&) = delete;

private:
    QWidget& m_fenster;
};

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

void TQRDruck::erstelleSteuerelemente() {
    // Hidden helpers first, so that the visible controls lie above them.
    Label1 = beschriftung(this, "Label1", u"Label1");
    entwurf(Label1, {120, 280, 69, 30});
    Label1->hide();
    Label12 = beschriftung(this, "Label12", u"Label12");
    entwurf(Label12, {16, 359, 42, 14});
    Label12->hide();
    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    entwurf(PaintBox1, {359, 288, 105, 105});
    PaintBox1->hide();
    DummyMemo1 = new QPlainTextEdit(qs(kDummyMemoText), this);
    DummyMemo1->setObjectName(QStringLiteral("DummyMemo1"));
    DummyMemo1->setFont(entwurfsSchrift(false));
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

    m_modell = new JudgeTableModel(m_editor, this);
    StringGrid1 = new StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(m_modell);
    for (int spalte = 0; spalte < ColumnCount; ++spalte) {
        StringGrid1->setColWidth(spalte, kEntwurfSpaltenbreite);
    }
    StringGrid1->setDefaultRowHeight(kEntwurfZeilenhoehe);
    entwurf(StringGrid1, {8, 8, 811, 229});

    const QStyle* stil = style();
    SchalterDatei = schalter(this, "SchalterDatei", kSchalterDateiText,
                             stil->standardIcon(QStyle::SP_DialogOpenButton));
    entwurf(SchalterDatei, {32, 263, 101, 31});
    SchalterSpeichern = schalter(this, "SchalterSpeichern", kSchalterSpeichernText,
                                 stil->standardIcon(QStyle::SP_DialogSaveButton));
    entwurf(SchalterSpeichern, {139, 263, 101, 31});
    SchalterSortieren = schalter(this, "SchalterSortieren", kSchalterSortierenText,
                                 schaltbildIcon(Schaltbild::Sortieren));
    entwurf(SchalterSortieren, {363, 263, 101, 31});
    // In the free room between "speichern" and "sortieren", so that no control moved for it.
    SchalterAnwesenheit = schalter(this, "SchalterAnwesenheit", kSchalterAnwesenheitText,
                                   stil->standardIcon(QStyle::SP_DialogApplyButton));
    zeigeFenstertaste(*SchalterAnwesenheit, Fenster::Anwesenheit);
    entwurf(SchalterAnwesenheit, {251, 263, 101, 31});
    ZeileEinfuegen = schalter(this, "ZeileEinfuegen", kZeileEinfuegenEntwurf,
                              schaltbildIcon(Schaltbild::ZeileNeu));
    entwurf(ZeileEinfuegen, {587, 263, 101, 31});
    ZeileLoeschen = schalter(this, "ZeileLoeschen", TableEditor::deleteCaption(1),
                             schaltbildIcon(Schaltbild::ZeileWeg));
    entwurf(ZeileLoeschen, {694, 263, 101, 31});
    ZeileLoeschen->hide();

    erstelleGruppeDrucker();
    erstelleGruppeEtiketten();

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
    entwurf(SchalterEinsatzplan, {475, 263, 101, 31});
}

void TQRDruck::verbindeEreignisse() {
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
    verbindeEtikettenGruppe();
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
    const std::vector<std::u16string> namen = m_drucker.printers();
    const int aktuell = m_drucker.printerIndex();
    Label12->setText(aktuell >= 0 && aktuell < static_cast<int>(namen.size())
                         ? qs(namen[static_cast<std::size_t>(aktuell)])
                         : QString());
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
    const QSize rahmen = frameGeometry().size() - size();
    m_faktor = passenderFaktor(*this, kEntwurfBreite, kEntwurfHoehe);
    setWindowScale(m_faktor);
    m_entwurf.skaliere(m_faktor);
    // The scaled design is the smallest size; the user may make the window larger.
    const QSize skaliert(scaleWindowLength(kEntwurfBreite, m_faktor),
                         scaleWindowLength(kEntwurfHoehe, m_faktor));
    setMinimumSize(skaliert);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(skaliert);
    if (const QScreen* bildschirm = screen(); bildschirm != nullptr) {
        const QRect flaeche = bildschirm->availableGeometry();
        const WindowPoint ort =
            centreWindowOn({flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()},
                           skaliert.width() + rahmen.width(), skaliert.height() + rahmen.height());
        move(ort.left, ort.top);
    }
    QFont schrift = font();
    schrift.setPointSize(scaleWindowFontSize(EntwurfSchriftPunkte, m_faktor));
    setFont(schrift);

    richteGitterEin();

    ZeileEinfuegen->setText(qs(TableEditor::InsertCaption));
    SchalterDatei->setText(qs(kSchalterDateiText));
    SchalterSpeichern->setText(qs(kSchalterSpeichernText));
    SchalterSortieren->setText(qs(kSchalterSortierenText));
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
    StringGrid1->setDefaultRowHeight(scaleWindowLength(StringGrid1->defaultRowHeight(), m_faktor));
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
    const QRect ausdruck = SchalterAusdruck->geometry();
    L_Etikettenformat->resize(L_Etikettenformat->width(), Label_Start_Nr->height());
    Spin_Start_Nr->move(Spin_Start_Nr->x(),
                        ausdruck.y() + halbe(ausdruck.height() - Spin_Start_Nr->height()));
    Label_Start_Nr->move(Label_Start_Nr->x(),
                         ausdruck.y() + halbe(ausdruck.height() - Label_Start_Nr->height()));
    const QRect format = Etikettenformat->geometry();
    L_Etikettenformat->move(L_Etikettenformat->x(),
                            format.y() + halbe(format.height() - L_Etikettenformat->height()));
    // Centred in the gap between the two labels; a half goes to the even neighbour.
    const int unterkante = L_Etikettenformat->y() + L_Etikettenformat->height();
    const double mitte = (unterkante + Label_Start_Nr->y() - CheckSeitenwechsel->height()) / 2.0;
    CheckSeitenwechsel->move(CheckSeitenwechsel->x(), static_cast<int>(std::nearbyint(mitte)));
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

void TQRDruck::closeEvent(QCloseEvent* event) {
    if (darfEnden()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool TQRDruck::darfEnden() {
    StringGrid1->uebernehmeEditor();
    if (!m_speicherstand.geaendert(m_editor.table())) {
        return true;
    }
    const std::uint16_t antwort =
        ZeigeHinweis(AenderungenFrage, 3, 1, TSchalterKind::Yes, TSchalterKind::No,
                     TSchalterKind::Cancel, TSchalterKind::Custom, hinweisArt::Frage);
    switch (endeAntwort(antwort)) {
    case EndeAntwort::Speichern:
        return speichereMitDialog();
    case EndeAntwort::Verwerfen:
        return true;
    case EndeAntwort::Bleiben:
        break;
    }
    return false;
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

void TQRDruck::SchalterDateiClick() {
    StringGrid1->uebernehmeEditor();
    const std::optional<QString> datei = m_dialoge.csvOeffnen(this, m_letzteDatei.ordner());
    if (datei) {
        oeffneDatei(*datei);
    }
}

void TQRDruck::oeffneDatei(const QString& datei) {
    StringGrid1->uebernehmeEditor();
    if (m_speicherstand.liesEin(m_editor.table(), [&] { return LiesCSVDatei(datei); })) {
        m_letzteDatei.merke(datei);
    }
}

bool TQRDruck::LiesCSVDatei(const QString& datei) {
    ImportReport bericht;
    std::string abgelehnt;
    const bool gelesen = handlung([&] {
        // Rows read before a failure stay, and the window is drawing again before the error
        // box shows.
        ZeichnenAus aus(*this);
        try {
            // CSV, DSV or Lenex, by the file's kind; the whole import is one step to undo.
            m_verlauf->ganzeTabelle([&] {
                bericht = appendJudges(m_editor, readJudgeFile(m_dateien, dateiPfad(datei)));
            });
        } catch (const JudgeFileRefused& fehler) {
            // Nothing of the file reached the table.
            abgelehnt = fehler.what();
            return;
        } catch (...) {
            tabelleNeuZeigen();
            throw;
        }
        tabelleNeuZeigen();
        StringGrid1->scrollToTop();
        QCoreApplication::processEvents();
    });
    if (!abgelehnt.empty()) {
        ZeigeHinweis(QString::fromUtf8(abgelehnt).toStdU16String(), 1, 1, TSchalterKind::OK,
                     TSchalterKind::Custom, TSchalterKind::Custom, TSchalterKind::Custom,
                     hinweisArt::Fehler);
        return false;
    }
    // Lines that lost characters, cells a judge file left empty, and judges the list already
    // held get one warning, so nothing is lost or forgotten unnoticed.
    const std::u16string warnung = importWarning(bericht);
    if (!warnung.empty()) {
        ZeigeHinweis(warnung, 1, 1, TSchalterKind::OK, TSchalterKind::Custom, TSchalterKind::Custom,
                     TSchalterKind::Custom, hinweisArt::Warnung);
    }
    return gelesen;
}

void TQRDruck::dragEnterEvent(QDragEnterEvent* event) {
    if (!einlesbareDateien(event->mimeData()->urls()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TQRDruck::dropEvent(QDropEvent* event) {
    const QStringList dateien = einlesbareDateien(event->mimeData()->urls());
    if (dateien.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended, so that the program the files came from is not kept waiting
    // by the import's messages.
    QTimer::singleShot(0, this, [this, dateien] {
        for (const QString& datei : dateien) {
            oeffneDatei(datei);
        }
    });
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

void TQRDruck::SchalterSpeichernClick() {
    speichereMitDialog();
}

bool TQRDruck::speichereMitDialog() {
    StringGrid1->uebernehmeEditor();
    const std::optional<QString> datei =
        m_dialoge.csvSpeichern(this, m_letzteDatei.speichernVorschlag());
    return datei && SchreibeCSVDatei(*datei);
}

bool TQRDruck::SchreibeCSVDatei(const QString& datei) {
    std::vector<int> langeZeilen;
    const bool geschrieben = handlung([&] {
        // The cleaning of the table stays, also when writing fails.
        ZeichnenAus aus(*this);
        try {
            m_verlauf->ganzeTabelle(
                [&] { langeZeilen = writeCsvFile(m_editor, m_dateien, dateiPfad(datei)); });
        } catch (...) {
            tabelleNeuZeigen();
            throw;
        }
        tabelleNeuZeigen();
    });
    // Said once, so that nobody relies on a file that will not read back whole.
    const std::u16string warnung = exportWarning(langeZeilen);
    if (!warnung.empty()) {
        ZeigeHinweis(warnung, 1, 1, TSchalterKind::OK, TSchalterKind::Custom, TSchalterKind::Custom,
                     TSchalterKind::Custom, hinweisArt::Warnung);
    }
    if (geschrieben) {
        m_letzteDatei.merke(datei);
        m_speicherstand.merke(m_editor.table());
    }
    return geschrieben;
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
