#pragma once

#include <QWidget>

namespace jurix {

// The small picture of the chosen label sheet beside the start label: the labels before the
// start label grey (already used), the others white, the start label marked. A click on a
// label chooses it as the start label.
class BogenBildFeld final : public QWidget {
    Q_OBJECT

public:
    explicit BogenBildFeld(QWidget* parent = nullptr);

    int format() const { return m_format; }
    int start() const { return m_start; }
    void setzeFormat(int format);
    void setzeStart(int start);

signals:
    void startGewaehlt(int nummer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_format = 0;
    int m_start = 1;
};

} // namespace jurix
