#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace jurix {

// Where the point given to Canvas::textOut lies on the text, measured along the text's own
// direction (so it turns with a rotated font): at the top-left corner, or at the middle of the
// top edge.
enum class TextAlign {
    LeftTop,
    CenterTop,
};

// The font of the canvas. Text is always black.
struct CanvasFont {
    std::u16string name = u"Arial";
    int sizePoints = 8;
    bool bold = false;
    // Counter-clockwise, in degrees; 90 makes text run upwards.
    int rotationDegrees = 0;

    bool operator==(const CanvasFont&) const = default;
};

struct DeviceRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const DeviceRect&) const = default;
};

// A bitmap handed to the canvas: rows top to bottom, one 0xRRGGBB value per pixel. The labels
// only ever hold black (0x000000) and white (0xFFFFFF).
struct BitmapView {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;
};

// The drawing surface of an open print job. Every coordinate is a device unit of the printer,
// origin at the corner of its drawing surface, x to the right and y downwards.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Pixels per inch of the device, across and down.
    virtual int pixelsPerInchX() const = 0;
    virtual int pixelsPerInchY() const = 0;

    virtual void setFont(const CanvasFont& font) = 0;
    virtual CanvasFont font() const = 0;
    // Text does not blank what lies under it.
    virtual void setTransparentBackground() = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void textOut(int x, int y, const std::u16string& text) = 0;
    // How far the text reaches along its direction in the current font, in device units.
    virtual int textWidth(const std::u16string& text) const = 0;
    // A solid black line one device unit wide, from the first point to the second.
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // The bitmap stretched into the rectangle, every pixel a sharp block (no smoothing).
    virtual void stretchDraw(const DeviceRect& target, const BitmapView& bitmap) = 0;
};

} // namespace jurix
