/*
 * Creates the main window's font, labels and buttons as its design sets them, each widget named
 * and owned by the given parent.
 */
#include "Steuerelemente.h"
#include "widgets/Fensterteile.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace jurix {
namespace {

// Side of a picture button's picture, in pixels.
constexpr int kBildSeite = 22;

} // namespace

QFont entwurfsSchrift(bool fett) {
    QFont schrift(QStringLiteral("Arial"), EntwurfSchriftPunkte,
                  fett ? QFont::Bold : QFont::Normal);
    // Arial is asked for first; where it is missing, Liberation Sans keeps the same widths of
    // text.
    schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return schrift;
}

QLabel* beschriftung(QWidget* eltern, const char* name, std::u16string_view text) {
    auto* label = new QLabel(qs(text), eltern);
    label->setObjectName(QString::fromLatin1(name));
    // Clicks fall through to the control the label lies over.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* schalter(QWidget* eltern, const char* name, std::u16string_view text,
                      const QIcon& bild) {
    auto* knopf = new QPushButton(bild, qs(text), eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setIconSize(QSize(kBildSeite, kBildSeite));
    // Otherwise a focused button could become the default and take the Return key from the window.
    knopf->setAutoDefault(false);
    return knopf;
}

} // namespace jurix
