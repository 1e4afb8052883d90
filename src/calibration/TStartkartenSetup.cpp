/*
 * Runs the setup dialog for the start-card print offsets. The constructor builds the controls at
 * their design rectangles, and Scalieren later resizes them from those same rectangles. Each time
 * the dialog opens, FormShow runs: it reads the current printer's record from the offset file and
 * sets the two stepped fields. InitEintrag and m_eintrag, set there, decide whether OK appends a
 * new record or rewrites the found one, and the dialog closes only when that write succeeds. The
 * test print uses exactly the offsets OK would save, and the dialog is disabled while it runs.
 */
#include "calibration/TStartkartenSetup.h"

#include "AchsenBild.h"
#include "Probedruck.h"
#include "SetupFarben.h"
#include "SetupWerte.h"
#include "SpinEdit.h"

#include "messages/HinweisBilder.h"
#include "messages/StarteHilfe.h"
#include "messages/ZeigeHinweis.h"
#include "platform/Printer.h"
#include "printing/PrinterList.h"
#include "scaling/DialogPlacement.h"
#include "shared/FileError.h"
#include "shared/Utf8.h"
#include "widgets/Fensterteile.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <exception>

namespace jurix {

namespace {

// Several captions keep leading or trailing blanks, which show inside the group frames and beside
// the fields. "&" marks the mnemonic letter.
constexpr char DialogTitel[] = "Jurix-Klebra - Setup";
constexpr char GruppeDruckerTitel[] = " Drucker ";
constexpr char NameText[] = " Name";
constexpr char GruppeEinstellungenTitel[] = " Verschiebung der Druckposition ";
constexpr char HorizontalText[] = " h&orizontal";
constexpr char VertikalText[] = " &vertikal";
constexpr char MillimeterText[] = " mm";
constexpr char ProbedruckText[] = "Probedruck";
constexpr char SpeichernTitel[] = " speichern ";
constexpr char OKText[] = "OK";
constexpr char AbbruchText[] = "Abbruch";
constexpr char HilfeText[] = "Hilfe";
// Title of the box in which a failed file operation is reported.
constexpr char FehlerTitel[] = "Fehler";
// Put before the printer's own words when the test page could not be printed.
constexpr char16_t ProbedruckAbgebrochen[] = u"Der Probedruck wurde abgebrochen:\n\n";

// The design, in pixels at 96 dots per inch before scaling.
constexpr int EntwurfBreite = 317;
constexpr int EntwurfHoehe = 342;
constexpr int EntwurfSchrift = 8;

// Each rectangle gives left, top, width and height relative to the control's parent: the three
// group boxes to the dialog, every other control to its group box.
constexpr WindowRect GruppeDruckerRect{16, 16, 281, 57};
constexpr WindowRect Label7Rect{8, 16, 57, 14};
constexpr WindowRect DruckernameRect{88, 16, 185, 32};
constexpr WindowRect GruppeEinstellungenRect{16, 96, 281, 129};
constexpr WindowRect Label1Rect{8, 27, 58, 14};
constexpr WindowRect HorizontalRect{80, 24, 49, 23};
constexpr WindowRect Label3Rect{132, 27, 25, 14};
constexpr WindowRect Label2Rect{8, 59, 44, 14};
constexpr WindowRect VertikalRect{80, 56, 49, 23};
constexpr WindowRect Label4Rect{132, 59, 25, 14};
constexpr WindowRect Image1Rect{168, 16, 105, 105};
constexpr WindowRect ProbedruckRect{16, 96, 113, 22};
constexpr WindowRect GroupBox1Rect{16, 248, 281, 73};
constexpr WindowRect SchalterOKRect{16, 25, 73, 31};
constexpr WindowRect CancelBtnRect{104, 25, 73, 31};
constexpr WindowRect HelpBtnRect{192, 25, 73, 31};

// The font is bold and 8 points, Arial where it is installed, otherwise Liberation Sans.
QFont entwurfsSchrift() {
    QFont schrift(QStringLiteral("Arial"), EntwurfSchrift, QFont::Bold);
    schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return schrift;
}

QRect toQRect(const WindowRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

void faerbe(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = widget->palette();
    palette.setColor(rolle, farbe);
    widget->setPalette(palette);
}

// Captions are plain text by default, so an "&" shows as it is; the two labels with mnemonics
// switch back later.
QLabel* label(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(text(caption), parent);
    l->setObjectName(text(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* bildSchalter(QWidget* parent, const char* name, const char* caption,
                          SchalterGlyph glyph) {
    auto* schalter = new QPushButton(text(caption), parent);
    schalter->setObjectName(text(name));
    schalter->setIcon(schalterGlyphIcon(glyph));
    schalter->setIconSize(QSize(kGlyphSize, kGlyphSize));
    return schalter;
}

// Enables the dialog again however the test print ends.
class Sperre {
public:
    explicit Sperre(QWidget& fenster) : m_fenster(fenster) { m_fenster.setEnabled(false); }
    ~Sperre() { m_fenster.setEnabled(true); }
    // Copying is deleted, so a copy's destructor cannot re-enable the dialog while the print is
    // still running.
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    QWidget& m_fenster;
};

} // namespace

// drucker, druckStatus and shell are held by reference and must outlive the dialog. The path of
// the offset file is moved into the member.
TStartkartenSetup::TStartkartenSetup(Printer& drucker, PrintState& druckStatus, Shell& shell,
                                     std::string versatzdatei, QWidget* parent)
    : QDialog(parent), m_drucker(drucker), m_druckStatus(druckStatus), m_shell(shell),
      m_versatzdatei(std::move(versatzdatei)) {
    setObjectName(QStringLiteral("StartkartenSetup"));
    // A fixed dialog border without a close box: it ends with "OK" or "Abbruch" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(text(DialogTitel));
    setFont(entwurfsSchrift());
    QPalette palette = this->palette();
    // The whole dialog gets a white ground and black text. setAutoFillBackground makes the white
    // window colour actually painted.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    buildControls();
    // m_entwurf is filled only by buildControls, so the geometry must be applied after it. Until
    // Scalieren runs, the dialog keeps its unscaled design size.
    for (const auto& [control, rect] : m_entwurf) {
        control->setGeometry(toQRect(rect));
    }
    setFixedSize(EntwurfBreite, EntwurfHoehe);
}

TStartkartenSetup::~TStartkartenSetup() = default;

void TStartkartenSetup::buildControls() {
    m_gruppeDrucker = new QGroupBox(text(GruppeDruckerTitel), this);
    m_gruppeDrucker->setObjectName(QStringLiteral("GruppeDrucker"));
    QLabel* label7 = label(m_gruppeDrucker, "Label7", NameText);
    // The label starts empty; FormShow fills it with the current printer's name each time the
    // dialog opens.
    m_druckernameLabel = label(m_gruppeDrucker, "Druckername", "");
    // Long names break into the second line the label has room for.
    m_druckernameLabel->setWordWrap(true);
    m_druckernameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_gruppeEinstellungen = new QGroupBox(text(GruppeEinstellungenTitel), this);
    m_gruppeEinstellungen->setObjectName(QStringLiteral("GruppeEinstellungen"));
    QLabel* label1 = label(m_gruppeEinstellungen, "Label1", HorizontalText);
    m_horizontal = new SpinEdit(SetupRot, m_gruppeEinstellungen);
    m_horizontal->setObjectName(QStringLiteral("horizontal"));
    QLabel* label3 = label(m_gruppeEinstellungen, "Label3", MillimeterText);
    QLabel* label2 = label(m_gruppeEinstellungen, "Label2", VertikalText);
    m_vertikal = new SpinEdit(SetupGruen, m_gruppeEinstellungen);
    m_vertikal->setObjectName(QStringLiteral("vertikal"));
    QLabel* label4 = label(m_gruppeEinstellungen, "Label4", MillimeterText);
    // The mnemonics (Alt+O, Alt+V) need the text format that shows "&" as an underline.
    label1->setTextFormat(Qt::AutoText);
    label2->setTextFormat(Qt::AutoText);
    label1->setBuddy(m_horizontal);
    label2->setBuddy(m_vertikal);
    for (QLabel* rot : {label1, label3}) {
        faerbe(rot, QPalette::WindowText, SetupRot);
    }
    for (QLabel* gruen : {label2, label4}) {
        faerbe(gruen, QPalette::WindowText, SetupGruen);
    }
    // Their colour makes the font their own: it no longer follows the dialog's.
    m_eigeneSchrift = {label1, label3, label2, label4, m_horizontal, m_vertikal};
    // Because these widgets hold a font of their own, Scalieren has to size them one by one;
    // m_eigeneSchrift is the list it walks.
    for (QWidget* farbig : m_eigeneSchrift) {
        farbig->setFont(entwurfsSchrift());
    }
    m_image1 = new AchsenBild(m_gruppeEinstellungen);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_schalterProbedruck = new QPushButton(text(ProbedruckText), m_gruppeEinstellungen);
    m_schalterProbedruck->setObjectName(QStringLiteral("SchalterProbedruck"));

    m_groupBox1 = new QGroupBox(text(SpeichernTitel), this);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_schalterOK = bildSchalter(m_groupBox1, "SchalterOK", OKText, SchalterGlyph::Tick);
    // As the default button, OK is what Enter triggers.
    m_schalterOK->setDefault(true);
    m_cancelBtn = bildSchalter(m_groupBox1, "CancelBtn", AbbruchText, SchalterGlyph::Cancel);
    m_helpBtn = bildSchalter(m_groupBox1, "HelpBtn", HilfeText, SchalterGlyph::QuestionMark);

    // Tab goes through the fields first, then the buttons.
    setTabOrder(m_horizontal, m_vertikal);
    setTabOrder(m_vertikal, m_schalterProbedruck);
    setTabOrder(m_schalterProbedruck, m_schalterOK);
    setTabOrder(m_schalterOK, m_cancelBtn);
    setTabOrder(m_cancelBtn, m_helpBtn);

    // valueChanged fires for each step and also for FormShow's setValue calls. The handlers set
    // the value again only when it lies outside the field's range.
    connect(m_horizontal, &QSpinBox::valueChanged, this, [this] { horizontalChange(); });
    connect(m_vertikal, &QSpinBox::valueChanged, this, [this] { vertikalChange(); });
    connect(m_schalterProbedruck, &QPushButton::clicked, this,
            [this] { SchalterProbedruckClick(); });
    connect(m_schalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    // Escape also reaches reject, so both Escape and "Abbruch" end with ErgebnisAbbruch.
    connect(m_cancelBtn, &QPushButton::clicked, this, &TStartkartenSetup::reject);
    connect(m_helpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

    m_entwurf = {
        {m_gruppeDrucker, GruppeDruckerRect},
        {label7, Label7Rect},
        {m_druckernameLabel, DruckernameRect},
        {m_gruppeEinstellungen, GruppeEinstellungenRect},
        {label1, Label1Rect},
        {m_horizontal, HorizontalRect},
        {label3, Label3Rect},
        {label2, Label2Rect},
        {m_vertikal, VertikalRect},
        {label4, Label4Rect},
        {m_image1, Image1Rect},
        {m_schalterProbedruck, ProbedruckRect},
        {m_groupBox1, GroupBox1Rect},
        {m_schalterOK, SchalterOKRect},
        {m_cancelBtn, CancelBtnRect},
        {m_helpBtn, HelpBtnRect},
    };
}

void TStartkartenSetup::Scalieren() {
    // By the main window's factor, which is smaller than the design's on a small screen.
    const ScaleFactor faktor = windowScale();
    // Always from the design values, so that scaling twice cannot grow the dialog twice.
    for (const auto& [control, rect] : m_entwurf) {
        control->setGeometry(toQRect(scaleControlBounds(rect, faktor)));
    }
    for (QWidget* farbig : m_eigeneSchrift) {
        QFont schrift = farbig->font();
        // Each coloured widget gets the control font size. The dialog's own font, set at the end,
        // uses the window rule, and the other widgets inherit it.
        schrift.setPointSize(scaleControlFontSize(EntwurfSchrift, faktor));
        farbig->setFont(schrift);
    }
    // The window manager draws the frame, so the client area is what grows by 1.6.
    setFixedSize(scaleWindowLength(EntwurfBreite, faktor), scaleWindowLength(EntwurfHoehe, faktor));
    // The dialog is centred only after setFixedSize, because the placement uses the new width and
    // height.
    const WindowPoint ort = centreWindowOn(dialogCentringArea(), width(), height());
    move(ort.left, ort.top);
    QFont schrift = font();
    schrift.setPointSize(scaleWindowFontSize(EntwurfSchrift, faktor));
    setFont(schrift);
}

// An empty function means there is nothing to prepare. Otherwise a false result stops the test
// print before anything is sent.
void TStartkartenSetup::setDruckvorbereitung(std::function<bool()> vorbereitung) {
    m_druckvorbereitung = std::move(vorbereitung);
}

// FormShow runs only when the dialog goes from hidden to shown, and before it appears. The fields
// are reloaded on every opening, but not when a visible dialog is shown again.
void TStartkartenSetup::setVisible(bool visible) {
    if (visible && !isVisible()) {
        FormShow();
    }
    QDialog::setVisible(visible);
}

void TStartkartenSetup::FormShow() {
    // Every opening starts from the design ranges; only a record widens them.
    m_horizontal->setRange(EntwurfsbereichHorizontal.minimum, EntwurfsbereichHorizontal.maximum);
    m_vertikal->setRange(EntwurfsbereichVertikal.minimum, EntwurfsbereichVertikal.maximum);
    // The fields start at 0, so a printer without a record, or a file that could not be read,
    // starts from zero.
    m_horizontal->setValue(0);
    m_vertikal->setValue(0);
    m_druckername = printerNameAt(m_drucker.printers(), m_drucker.printerIndex());
    m_druckernameLabel->setText(QString::fromStdU16String(m_druckername));
    // -1 means "no record": OK then appends instead of rewriting.
    InitEintrag = -1;
    // Resetting the record first keeps one from an earlier opening from surviving a failed read.
    m_eintrag.reset();
    try {
        m_eintrag = findPrinter(m_druckername, m_versatzdatei);
    } catch (const FileError& fehler) {
        // Reported, and then the dialog works as for a printer without a record.
        zeigeDateifehler(fehler);
    }
    // The ranges are widened before setValue, or the field would cut a value short. For example, a
    // stored vertical offset of −20 shows as 20, which the design range −29..11 would cut to 11.
    if (m_eintrag) {
        InitEintrag = m_eintrag->position;
        m_horizontal->setRange(ErweiterterBereich.minimum, ErweiterterBereich.maximum);
        m_vertikal->setRange(ErweiterterBereich.minimum, ErweiterterBereich.maximum);
        const SetupAnzeige anzeige = anzeigeFuer(m_eintrag->record);
        m_horizontal->setValue(anzeige.horizontal);
        m_vertikal->setValue(anzeige.vertikal);
    }
    m_horizontal->setFocus();
}

void TStartkartenSetup::horizontalChange() {
    // The value is set back only when it differs from the clamped one, so setValue cannot start
    // this handler again without end.
    const int wert =
        klemmeWert(m_horizontal->value(), {m_horizontal->minimum(), m_horizontal->maximum()});
    if (wert != m_horizontal->value()) {
        m_horizontal->setValue(wert);
    }
}

void TStartkartenSetup::vertikalChange() {
    const int wert =
        klemmeWert(m_vertikal->value(), {m_vertikal->minimum(), m_vertikal->maximum()});
    if (wert != m_vertikal->value()) {
        m_vertikal->setValue(wert);
    }
}

void TStartkartenSetup::SchalterOKClick() {
    // The fields are read before the write, so the stored offsets are exactly what the fields
    // showed at the click.
    const SetupAnzeige anzeige{m_horizontal->value(), m_vertikal->value()};
    try {
        // The choice made by FormShow decides the write: a new record under the printer's name, or
        // the found record rewritten in place.
        if (InitEintrag < 0) {
            appendPrinter(m_druckername, versatzHorizontalAus(anzeige), versatzVertikalAus(anzeige),
                          m_versatzdatei);
        } else {
            rewritePrinter(*m_eintrag, versatzHorizontalAus(anzeige), versatzVertikalAus(anzeige),
                           m_versatzdatei);
        }
    } catch (const FileError& fehler) {
        // Not saved, so not "OK": the user may try again or cancel.
        zeigeDateifehler(fehler);
        return;
    }
    done(ErgebnisOK);
}

void TStartkartenSetup::reject() {
    done(ErgebnisAbbruch);
}

void TStartkartenSetup::HelpBtnClick() {
    StarteHilfe(kHilfeseiteStartkartenSetup, m_shell);
}

void TStartkartenSetup::SchalterProbedruckClick() {
    // A preparation that returns false cancels the test print without any message from here.
    if (m_druckvorbereitung && !m_druckvorbereitung()) {
        return;
    }
    // Printed with exactly the offsets that "OK" would store.
    const SetupAnzeige anzeige{m_horizontal->value(), m_vertikal->value()};
    // The error text is collected inside the block and shown after it, so the Sperre has
    // re-enabled the dialog before the message appears.
    std::u16string fehler;
    {
        const Sperre sperre(*this);
        // Shows the dialog disabled before the printer takes its time.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        try {
            druckeProbeseite(m_drucker, m_druckStatus, versatzHorizontalAus(anzeige),
                             versatzVertikalAus(anzeige));
        } catch (const std::exception& ausnahme) {
            // what() is decoded from UTF-8. An empty text becomes "?", so the check below still
            // reports the failure.
            fehler = decodeUtf8(ausnahme.what());
            if (fehler.empty()) {
                fehler = u"?";
            }
        }
    }
    if (!fehler.empty()) {
        zeigeDruckfehler(fehler);
    }
    // The focus moves to OK afterwards, so Enter can save the offsets just tried.
    m_schalterOK->setFocus();
}

QWidget* TStartkartenSetup::meldungsFenster() {
    // FormShow runs before the dialog is visible, so a file error found on opening is shown over
    // the parent widget instead.
    return isVisible() ? static_cast<QWidget*>(this) : parentWidget();
}

void TStartkartenSetup::zeigeDateifehler(const FileError& fehler) {
    QMessageBox::critical(meldungsFenster(), text(FehlerTitel), QString::fromUtf8(fehler.what()));
}

void TStartkartenSetup::zeigeDruckfehler(const std::u16string& text) {
    // This call passes no parent window, unlike the file errors, which go through meldungsFenster.
    ZeigeHinweis(std::u16string(ProbedruckAbgebrochen) + text, 1, 1, TSchalterKind::OK,
                 TSchalterKind::Custom, TSchalterKind::Custom, TSchalterKind::Custom, 'E');
}

} // namespace jurix
