/*
 * Implements THinweis, the modal message dialog, and ZeigeHinweis, which shows one message and
 * returns the code of the button chosen. ZeigeHinweis creates a dialog and calls Scalieren to size
 * and place it. It then copies the main window's font size and calls Vorbereiten. Vorbereiten
 * stores the result of layoutHinweis in m_layout and applies it to the text box, the picture, the
 * panel colour and the buttons. That order matters, because Vorbereiten reads the scaled picture
 * label size and the final font size. While exec runs, clicks, Enter and Esc are all resolved
 * through m_layout into done(resultCode).
 */
#include "messages/THinweis.h"

#include "messages/HinweisArt.h"
#include "messages/HinweisBilder.h"
#include "messages/ZeigeHinweis.h"
#include "scaling/DialogPlacement.h"
#include "scaling/WindowScaling.h"
#include "shared/AnsiText.h"
#include "shared/FileError.h"
#include "shared/Utf8.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace jurix {

namespace {

// The design of the dialog, in pixels before scaling.
constexpr int kDesignClientWidth = 404;
constexpr int kDesignClientHeight = 200;
constexpr int kDesignFontPoints = 8;
// The rectangles give left, top, width and height, which is the order toQRect passes on.
constexpr WindowRect kPanel1{8, 16, 393, 113};
constexpr WindowRect kBild{8, 15, 74, 81};       // in Panel1
constexpr WindowRect kTextfeld{88, 4, 293, 105}; // in Panel1
constexpr WindowRect kGruppe3{62, 142, 281, 53};
constexpr std::array<WindowRect, 3> kSchalter = {{
    {16, 11, 73, 31},
    {104, 11, 73, 31},
    {192, 11, 73, 31},
}}; // in Gruppe3

// These names follow HinweisBild without Keins, so picture value n lives in m_bilder[n - 1].
constexpr const char* kBildNamen[] = {"Ausrufezeichen", "Hand", "Auskunft", "Fragezeichen"};
constexpr const char* kSchalterNamen[] = {"Schalter1", "Schalter2", "Schalter3"};

QString toQString(std::string_view ascii) {
    // Captions are ASCII views that need not end in a null character, so the length is passed
    // explicitly.
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

QRect toQRect(const WindowRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

void setScaledGeometry(QWidget* widget, const WindowRect& design, ScaleFactor factor) {
    widget->setGeometry(toQRect(scaleControlBounds(design, factor)));
}

// Window colours plain widgets and Base colours text widgets. Auto-fill is needed, or a child
// widget would not paint its background.
void fillWith(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Raised inside, lowered outside: the look of an etched frame.
QFrame* bevelledPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

} // namespace

THinweis::THinweis(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Hinweis"));
    // A fixed dialog border without close box or system menu: only the buttons end a message.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Dialog"));
    // The design font is 8 points and bold. Scalieren and ZeigeHinweis change only its size later.
    QFont dialogFont(QStringLiteral("Arial"), kDesignFontPoints, QFont::Bold);
    dialogFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    setFont(dialogFont);
    fillWith(this, Qt::white);
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Qt::black);
    text.setColor(QPalette::Text, Qt::black);
    setPalette(text);
    buildControls();
    // This is the unscaled size. Scalieren replaces it.
    setFixedSize(kDesignClientWidth, kDesignClientHeight);
}

void THinweis::buildControls() {
    m_panel1 = bevelledPanel(this, "Panel1");
    m_panel1->setGeometry(toQRect(kPanel1));
    // All four picture labels share one rectangle and start hidden. Vorbereiten shows at most one.
    for (std::size_t i = 0; i < m_bilder.size(); ++i) {
        auto* bild = new QLabel(m_panel1);
        bild->setObjectName(QString::fromLatin1(kBildNamen[i]));
        bild->setGeometry(toQRect(kBild));
        bild->setAlignment(Qt::AlignCenter);
        bild->hide();
        m_bilder[i] = bild;
    }
    m_textfeld = new QTextEdit(m_panel1);
    m_textfeld->setObjectName(QStringLiteral("Textfeld"));
    m_textfeld->setGeometry(toQRect(kTextfeld));
    m_textfeld->setReadOnly(true);
    m_textfeld->setFrameStyle(QFrame::NoFrame);
    // The text box never takes focus, so keyboard focus stays on a button or on the dialog, where
    // keyPressEvent sees Enter and Esc.
    m_textfeld->setFocusPolicy(Qt::NoFocus);
    m_textfeld->setLineWrapMode(QTextEdit::WidgetWidth);
    m_textfeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textfeld->setTextInteractionFlags(Qt::NoTextInteraction);

    m_gruppe3 = bevelledPanel(this, "Gruppe3");
    m_gruppe3->setGeometry(toQRect(kGruppe3));
    // Blue serves only until Vorbereiten fills the panel with the kind's colour.
    fillWith(m_gruppe3, Qt::blue);
    for (std::size_t i = 0; i < m_schalter.size(); ++i) {
        auto* schalter = new QPushButton(m_gruppe3);
        schalter->setObjectName(QString::fromLatin1(kSchalterNamen[i]));
        schalter->setGeometry(toQRect(kSchalter[i]));
        schalter->setIconSize(QSize(kGlyphSize, kGlyphSize));
        // Enter and Esc are decided by the dialog itself (keyPressEvent), not by the toolkit's
        // habit of making the focused button the default one.
        schalter->setAutoDefault(false);
        // The button's index is captured by value. Using this as the context object drops the
        // connection when the dialog is destroyed.
        connect(schalter, &QPushButton::clicked, this, [this, i] { schalterClicked(i); });
        m_schalter[i] = schalter;
    }
}

void THinweis::Scalieren() {
    // By the main window's factor, which is smaller than the design's on a small screen.
    const ScaleFactor factor = windowScale();
    setScaledGeometry(m_panel1, kPanel1, factor);
    for (QLabel* bild : m_bilder) {
        setScaledGeometry(bild, kBild, factor);
    }
    setScaledGeometry(m_textfeld, kTextfeld, factor);
    setScaledGeometry(m_gruppe3, kGruppe3, factor);
    for (std::size_t i = 0; i < m_schalter.size(); ++i) {
        setScaledGeometry(m_schalter[i], kSchalter[i], factor);
    }
    // The window manager draws the frame, so the client area is what grows by 1.6.
    setFixedSize(scaleWindowLength(kDesignClientWidth, factor),
                 scaleWindowLength(kDesignClientHeight, factor));
    // The dialog is centred only after its final scaled size is set, because the centring uses
    // width() and height().
    const WindowPoint place = centreWindowOn(dialogCentringArea(), width(), height());
    move(place.left, place.top);
    QFont scaled = font();
    // This scaled size is overridden in ZeigeHinweis when the main window has a point size.
    scaled.setPointSize(scaleWindowFontSize(kDesignFontPoints, factor));
    setFont(scaled);
}

void THinweis::Vorbereiten(std::u16string_view hinweistext, std::uint8_t anzahlSchalter,
                           std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                           TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                           TSchalterKind schalterKind4, char hinweisArt) {
    // m_layout stays the single source for the later click, focus and key handling.
    m_layout = layoutHinweis(hinweistext, anzahlSchalter, defaultSchalter, schalterKind1,
                             schalterKind2, schalterKind3, schalterKind4, hinweisArt);
    showText();

    setWindowTitle(toQString(m_layout.caption));
    // Every picture is hidden first, so a repeated Vorbereiten never leaves two of them visible.
    for (QLabel* bild : m_bilder) {
        bild->hide();
    }
    if (m_layout.bild != HinweisBild::Keins) {
        // Hand has the value 2, so it selects m_bilder[1], the "Hand" label.
        QLabel* bild = m_bilder[static_cast<std::size_t>(m_layout.bild) - 1];
        // The pixmap is drawn at the label's current, already scaled size. At design size that is
        // min(74, 81) = 74 pixels.
        bild->setPixmap(hinweisBildPixmap(m_layout.bild, std::min(bild->width(), bild->height())));
        bild->show();
    }
    const Rgb colour = m_layout.panelColour;
    fillWith(m_gruppe3, QColor(colour.red, colour.green, colour.blue));
    m_gruppe3->show();
    showButtons();
    update();
}

void THinweis::showText() {
    // A long message gets a smaller font of its own; a short one follows the dialog's font.
    if (m_layout.reducedFont) {
        QFont reduced = font();
        // The shrink follows the dialog's current size. With 8 points, 8 × 8 = 64 gives 6
        // remainder 4, so 6 points. With 12 points, 96 gives 9 remainder 6, which rounds up to 10.
        reduced.setPointSize(reducedFontSize(font().pointSize()));
        m_textfeld->setFont(reduced);
    } else {
        // A font with no attributes of its own drops an earlier reduced font, so the text box
        // takes the dialog's font again.
        m_textfeld->setFont(QFont());
    }
    m_textfeld->setVerticalScrollBarPolicy(m_layout.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
    m_textfeld->clear();
    QTextCursor cursor(m_textfeld->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Only the first block needs the centred format set here. insertBlock hands it to every later
    // line.
    cursor.setBlockFormat(centred);
    for (std::size_t i = 0; i < m_layout.lines.size(); ++i) {
        // Each stored line becomes its own paragraph, the blank lines on top included. Three lines
        // therefore give three blocks.
        if (i > 0) {
            cursor.insertBlock(centred);
        }
        // A carriage return separates nothing here, but the text box would start a new line
        // at it; it stays out of sight instead.
        QString line = QString::fromStdU16String(m_layout.lines[i]);
        line.remove(QLatin1Char('\r'));
        cursor.insertText(line);
    }
    // This scrolls a long message back to its first line.
    m_textfeld->moveCursor(QTextCursor::Start);
}

void THinweis::showButtons() {
    // Hidden buttons still get their caption and icon. Only their visibility and the default mark
    // depend on the layout.
    bool qtDefaultSet = false;
    for (std::size_t i = 0; i < m_schalter.size(); ++i) {
        const SchalterLayout& layout = m_layout.buttons[i];
        QPushButton* schalter = m_schalter[i];
        schalter->setText(toQString(layout.caption));
        schalter->setIcon(schalterGlyphIcon(layout.glyph));
        // The toolkit knows one default button per dialog; it marks the first of ours.
        const bool markDefault = layout.visible && layout.isDefault && !qtDefaultSet;
        // Passing false as well clears a default mark left from an earlier call.
        schalter->setDefault(markDefault);
        qtDefaultSet = qtDefaultSet || markDefault;
        schalter->setVisible(layout.visible);
    }
}

void THinweis::schalterClicked(std::size_t index) {
    const std::uint16_t code = m_layout.buttons[index].resultCode;
    // A button whose code is Keins, such as Hilfe or an unset Custom slot, does nothing when
    // clicked, and the dialog stays open.
    if (code != ergebnis::Keins) {
        done(code);
    }
}

void THinweis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const std::uint8_t number = m_layout.AktiverSchalter;
    // AktiverSchalter counts from 1. With a single button, the layout gives 2, which is
    // m_schalter[1], the middle slot. A hidden button is skipped because it cannot take focus.
    if (number >= 1 && number <= m_schalter.size() && m_layout.buttons[number - 1].visible) {
        m_schalter[number - 1]->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        // With no suitable button, the dialog itself takes focus, and Enter then falls back to the
        // default button in keyPressEvent.
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

QPushButton* THinweis::focusedButton() const {
    for (std::size_t i = 0; i < m_schalter.size(); ++i) {
        if (m_layout.buttons[i].visible && m_schalter[i] == focusWidget()) {
            return m_schalter[i];
        }
    }
    return nullptr;
}

QPushButton* THinweis::visibleCancelButton() const {
    for (std::size_t i = 0; i < m_schalter.size(); ++i) {
        const SchalterLayout& layout = m_layout.buttons[i];
        // Only a cancel button whose code is Cancel qualifies. With "Nein" and "Abbruch" both
        // visible, this returns "Abbruch", because "Nein" closes with No.
        if (layout.visible && layout.isCancel && layout.resultCode == ergebnis::Cancel) {
            return m_schalter[i];
        }
    }
    return nullptr;
}

void THinweis::keyPressEvent(QKeyEvent* event) {
    // The member pointer picks which flag to test. The first visible button with that flag,
    // counted from the left, wins.
    const auto visibleWith = [this](bool SchalterLayout::*role) -> QPushButton* {
        for (std::size_t i = 0; i < m_schalter.size(); ++i) {
            if (m_layout.buttons[i].visible && m_layout.buttons[i].*role) {
                return m_schalter[i];
            }
        }
        return nullptr;
    };
    QPushButton* target = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        target = focusedButton();
        if (target == nullptr) {
            // When no button has focus, Enter presses the first visible default button. If none
            // exists, Enter does nothing.
            target = visibleWith(&SchalterLayout::isDefault);
        }
        break;
    case Qt::Key_Escape:
        // Only a visible cancel button answers Esc; without one the message stays. Of "Nein"
        // and "Abbruch", both cancel buttons, Esc takes "Abbruch": it leaves everything as it
        // is, where "Nein" may throw work away.
        target = visibleCancelButton();
        if (target == nullptr) {
            // When no button answers Cancel, the first visible button marked as cancel is used,
            // for example a lone "Nein".
            target = visibleWith(&SchalterLayout::isCancel);
        }
        break;
    default:
        // Esc never reaches QDialog's own handling, which would call reject and close with Cancel
        // even when no cancel button is shown.
        QDialog::keyPressEvent(event);
        return;
    }
    if (target != nullptr) {
        // click goes through schalterClicked, so a button whose code is Keins stays inert from the
        // keyboard too.
        target->click();
    }
    // Accepting the event stops Enter and Esc from travelling on to the parent widget.
    event->accept();
}

void THinweis::reject() {
    // Any rejection, such as a close request to the window, answers Cancel.
    done(ergebnis::Cancel);
}

std::uint16_t ZeigeHinweis(const std::string& hinweistext, std::uint8_t anzahlSchalter,
                           std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                           TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                           TSchalterKind schalterKind4, char hinweisArt) {
    // Windows-1252 text is converted to UTF-16 before the shared path.
    return ZeigeHinweis(fromAnsi(hinweistext), anzahlSchalter, defaultSchalter, schalterKind1,
                        schalterKind2, schalterKind3, schalterKind4, hinweisArt);
}

std::uint16_t ZeigeHinweis(std::u16string_view hinweistext, std::uint8_t anzahlSchalter,
                           std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                           TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                           TSchalterKind schalterKind4, char hinweisArt) {
    // One dialog per message; leaving this scope releases it, also when something throws.
    THinweis dialog(mainWindow());
    // Scalieren must run before Vorbereiten, which sizes the picture from the scaled label.
    dialog.Scalieren();
    // A font set in pixels reports a point size of −1, so the main window's size is copied only
    // when it is positive. That size replaces the one Scalieren chose.
    if (const QWidget* main = mainWindow(); main != nullptr && main->font().pointSize() > 0) {
        QFont sameAsMain = dialog.font();
        sameAsMain.setPointSize(main->font().pointSize());
        dialog.setFont(sameAsMain);
    }
    dialog.Vorbereiten(hinweistext, anzahlSchalter, defaultSchalter, schalterKind1, schalterKind2,
                       schalterKind3, schalterKind4, hinweisArt);
    dialog.hide();
    // Pending events run before the modal loop starts.
    QCoreApplication::processEvents();
    // exec returns the code passed to done, which is at most 12 here, so it fits 16 bits.
    return static_cast<std::uint16_t>(dialog.exec());
}

void ZeigeFehler(std::u16string_view fehlertext) {
    // An error is shown with a single OK button in the error style, and its result is not used.
    ZeigeHinweis(fehlertext, 1, 1, TSchalterKind::OK, TSchalterKind::Custom, TSchalterKind::Custom,
                 TSchalterKind::Custom, hinweisArt::Fehler);
}

void ZeigeFehler(const std::exception& fehler) {
    // The exception's user text is treated as UTF-8 and converted to UTF-16.
    ZeigeFehler(decodeUtf8(messageForUser(fehler)));
}

} // namespace jurix
