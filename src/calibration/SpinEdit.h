#pragma once

#include <QSpinBox>

namespace jurix {

// A number field that is only stepped, with its arrows, the arrow keys or the wheel; nothing
// can be typed into it, so it never holds a half-typed value. Its text is the value
// right-aligned in three characters, in the field's own colour.
class SpinEdit final : public QSpinBox {
public:
    SpinEdit(const QColor& farbe, QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    // Judges the text without trimming it, so that the leading blanks stay.
    QValidator::State validate(QString& input, int& pos) const override;
};

} // namespace jurix
