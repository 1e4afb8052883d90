#include "SpinEdit.h"

#include "SetupWerte.h"

#include <QLineEdit>

namespace jurix {

SpinEdit::SpinEdit(const QColor& farbe, QWidget* parent) : QSpinBox(parent) {
    // Only the text is read-only: the field itself must stay steppable.
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSingleStep(1);
    setAccelerated(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, farbe);
    setPalette(palette);
}

QString SpinEdit::textFromValue(int value) const {
    return QString::fromStdU16String(dreistellig(value));
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const {
    // The toolkit would write its trimmed reading back into the field.
    QString gelesen = input;
    return QSpinBox::validate(gelesen, pos);
}

} // namespace jurix
