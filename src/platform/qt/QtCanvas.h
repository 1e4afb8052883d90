#pragma once

#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetricsF>

#include <optional>

class QPainter;

namespace jurix {

// The canvas of a Qt paint device (a printer or a PDF file), drawn with a QPainter that the
// printer owns.
class QtCanvas final : public Canvas {
public:
    // Attaches to a painter that is active on its device; detach() before the painter ends.
    void attach(QPainter& painter);
    void detach();

    int pixelsPerInchX() const override { return m_dpiX; }
    int pixelsPerInchY() const override { return m_dpiY; }

    void setFont(const CanvasFont& font) override;
    CanvasFont font() const override { return m_font; }
    void setTransparentBackground() override;
    void setTextAlign(TextAlign align) override { m_align = align; }
    void textOut(int x, int y, const std::u16string& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void stretchDraw(const DeviceRect& target, const BitmapView& bitmap) override;

private:
    void applyFont();

    QPainter* m_painter = nullptr;
    int m_dpiX = 0;
    int m_dpiY = 0;
    CanvasFont m_font;
    TextAlign m_align = TextAlign::LeftTop;
    std::optional<QFontMetricsF> m_metrics;
};

} // namespace jurix
