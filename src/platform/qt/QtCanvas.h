#pragma once

#include "platform/Canvas.h"

#include <QFont>
#include <QImage>

#include <vector>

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
    int textWidth(const std::u16string& text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void stretchDraw(const DeviceRect& target, const BitmapView& bitmap) override;

    // The bitmap as a one-bit image for the device. A bitmap made of equal square blocks
    // (an enlarged code) becomes one pixel per block: stretched into the same rectangle it
    // looks the same, and the device gets a fraction of the data.
    static QImage monoImage(const BitmapView& bitmap);

private:
    // A label switches between two sizes all the time; resolving a font is what costs.
    struct ResolvedFont {
        CanvasFont font;
        QFont qfont;
        double ascent = 0;
    };
    const ResolvedFont& resolve(const CanvasFont& font);

    QPainter* m_painter = nullptr;
    int m_dpiX = 0;
    int m_dpiY = 0;
    CanvasFont m_font;
    const ResolvedFont* m_current = nullptr;
    std::vector<ResolvedFont> m_fonts;
    TextAlign m_align = TextAlign::LeftTop;
};

} // namespace jurix
