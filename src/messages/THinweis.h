#pragma once

#include "messages/HinweisLayout.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace jurix {

// The program's message dialog: a picture for the kind of message, the centred text and one
// to three buttons on a coloured panel. ZeigeHinweis creates one for each message.
class THinweis : public QDialog {
    Q_OBJECT

public:
    explicit THinweis(QWidget* parent = nullptr);

    // Grows the dialog from its design size, once, and centres it over the main window.
    void Scalieren();
    // Lays the dialog out for one message; the parameters are those of ZeigeHinweis.
    void Vorbereiten(std::u16string_view hinweistext, std::uint8_t anzahlSchalter,
                     std::uint8_t defaultSchalter, TSchalterKind schalterKind1,
                     TSchalterKind schalterKind2, TSchalterKind schalterKind3,
                     TSchalterKind schalterKind4, char hinweisArt);

    std::uint8_t AktiverSchalter() const { return m_layout.AktiverSchalter; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // Closing the window by other means answers Cancel, as a window without buttons would.
    void reject() override;

private:
    void buildControls();
    void showText();
    void showButtons();
    void schalterClicked(std::size_t index);
    QPushButton* focusedButton() const;
    // A visible cancel button that answers Cancel, not No.
    QPushButton* visibleCancelButton() const;

    QFrame* m_panel1 = nullptr;
    std::array<QLabel*, 4> m_bilder{}; // indexed by HinweisBild − 1
    QTextEdit* m_textfeld = nullptr;
    QFrame* m_gruppe3 = nullptr;
    std::array<QPushButton*, 3> m_schalter{};
    HinweisLayout m_layout;
};

} // namespace jurix
