#pragma once

#include <QWidget>

namespace jurix {

// The little picture beside the offset fields: a red horizontal axis from minus (left) to plus
// (right) and a green vertical axis from minus (bottom) to plus (top), so the user sees which
// way a positive value moves the print. Drawn at whatever size the widget has, on a
// transparent ground.
class AchsenBild final : public QWidget {
public:
    explicit AchsenBild(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace jurix
