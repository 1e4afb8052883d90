#pragma once

#include <QImage>
#include <QPolygonF>
#include <QSize>
#include <QWidget>

namespace jurix {

// The live picture of the camera, with a frame around the code where one was found, so that
// the judge sees that his label is in the picture and where.
class Kamerabild final : public QWidget {
    Q_OBJECT

public:
    static constexpr int KleinsteBreite = 320;
    static constexpr int KleinsteHoehe = 240;

    explicit Kamerabild(QWidget* parent = nullptr);

    void zeigeBild(const QImage& bild);
    // The code's corners in the frame's pixels; an empty polygon takes the frame away.
    void zeigeRahmen(const QPolygonF& ecken, QSize bildgroesse);
    const QPolygonF& rahmen() const { return m_rahmen; }
    const QImage& bild() const { return m_bild; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF bildflaeche() const;

    QImage m_bild;
    QPolygonF m_rahmen;
    QSize m_bildgroesse;
};

} // namespace jurix
