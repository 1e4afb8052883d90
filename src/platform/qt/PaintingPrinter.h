#pragma once

#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"

#include <QPainter>

namespace jurix {

// A printer whose jobs are drawn with a QPainter on a Qt paint device, through a QtCanvas. A
// job is open while the painter is active. The devices belong to the printer that derives from
// this one and go before the painter does, so its destructor must end an open job.
class PaintingPrinter : public Printer {
public:
    bool printing() const override { return m_painter.isActive(); }
    Canvas& canvas() override { return m_canvas; }

protected:
    // Begins painting on the device and attaches the canvas; false when the painter cannot begin.
    bool startPainting(QPaintDevice* device) {
        if (!m_painter.begin(device)) {
            return false;
        }
        m_canvas.attach(m_painter);
        return true;
    }
    // Detaches the canvas and ends the painter; false when the device failed to take the drawing.
    bool stopPainting() {
        m_canvas.detach();
        return m_painter.end();
    }

private:
    QPainter m_painter;
    QtCanvas m_canvas;
};

} // namespace jurix
