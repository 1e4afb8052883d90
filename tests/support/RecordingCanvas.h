#pragma once

#include "platform/Canvas.h"
#include "platform/Printer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace jurix::test {

// One call on the canvas, in device units, with the font that was in force for text.
struct CanvasCall {
    enum class Kind { Text, Line, Bitmap };

    Kind kind = Kind::Text;
    int page = 1;
    // Text: the reference point; line: the start; bitmap: unused.
    int x = 0;
    int y = 0;
    // Line: the end point.
    int x2 = 0;
    int y2 = 0;
    std::u16string text;
    CanvasFont font;
    TextAlign align = TextAlign::LeftTop;
    bool transparent = false;
    DeviceRect target;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    std::vector<std::uint32_t> pixels;
};

// A canvas that keeps every drawing call, for tests of what would be printed.
class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(int dpiX = 600, int dpiY = 600) : m_dpiX(dpiX), m_dpiY(dpiY) {}

    int pixelsPerInchX() const override { return m_dpiX; }
    int pixelsPerInchY() const override { return m_dpiY; }
    void setFont(const CanvasFont& font) override { m_font = font; }
    CanvasFont font() const override { return m_font; }
    void setTransparentBackground() override { m_transparent = true; }
    void setTextAlign(TextAlign align) override { m_align = align; }

    void textOut(int x, int y, const std::u16string& text) override {
        CanvasCall call = current(CanvasCall::Kind::Text);
        call.x = x;
        call.y = y;
        call.text = text;
        calls.push_back(std::move(call));
    }

    // Every character half an em wide: a model that grows with the text and the font as a
    // real font does, so that what does not fit on a label can be tested.
    int textWidth(const std::u16string& text) const override {
        return static_cast<int>(text.size()) * m_font.sizePoints * m_dpiX / 144;
    }

    void drawLine(int x1, int y1, int x2, int y2) override {
        CanvasCall call = current(CanvasCall::Kind::Line);
        call.x = x1;
        call.y = y1;
        call.x2 = x2;
        call.y2 = y2;
        calls.push_back(std::move(call));
    }

    void stretchDraw(const DeviceRect& target, const BitmapView& bitmap) override {
        CanvasCall call = current(CanvasCall::Kind::Bitmap);
        call.target = target;
        call.bitmapWidth = bitmap.width;
        call.bitmapHeight = bitmap.height;
        call.pixels.assign(bitmap.pixels.begin(), bitmap.pixels.end());
        calls.push_back(std::move(call));
    }

    std::vector<CanvasCall> ofKind(CanvasCall::Kind kind) const {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls) {
            if (call.kind == kind) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::vector<CanvasCall> calls;
    int page = 1;

private:
    CanvasCall current(CanvasCall::Kind kind) const {
        CanvasCall call;
        call.kind = kind;
        call.page = page;
        call.font = m_font;
        call.align = m_align;
        call.transparent = m_transparent;
        return call;
    }

    int m_dpiX;
    int m_dpiY;
    CanvasFont m_font;
    TextAlign m_align = TextAlign::LeftTop;
    bool m_transparent = false;
};

// A printer held in memory: it keeps the job's steps and can be told to fail at one of them.
class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(std::vector<std::u16string> names = {u"Etikettendrucker"},
                              int dpiX = 600, int dpiY = 600)
        : m_names(std::move(names)), m_canvas(dpiX, dpiY) {}

    std::vector<std::u16string> printers() const override { return m_names; }
    int printerIndex() const override { return m_index; }
    void setPrinterIndex(int index) override {
        m_index = (index >= 0 && index < static_cast<int>(m_names.size())) ? index : 0;
    }
    // A printer in `removed` has been uninstalled since the list was read.
    bool currentInstalled() override {
        return std::find(removed.begin(), removed.end(),
                         m_names[static_cast<std::size_t>(m_index)]) == removed.end();
    }
    void refreshPrinters() override {
        ++refreshed;
        const std::u16string current = m_names[static_cast<std::size_t>(m_index)];
        std::erase_if(m_names, [this](const std::u16string& name) {
            return std::find(removed.begin(), removed.end(), name) != removed.end();
        });
        const auto found = std::find(m_names.begin(), m_names.end(), current);
        m_index = found != m_names.end() ? static_cast<int>(found - m_names.begin()) : 0;
    }

    void setTitle(const std::u16string& text) override { title = text; }
    void beginDoc() override {
        steps.push_back("beginDoc");
        if (failBegin) {
            throw PrinterError("Der Drucker kann den Druckauftrag nicht beginnen.");
        }
        if (failBeginWith) {
            failBeginWith();
        }
        m_printing = true;
        m_canvas = RecordingCanvas(m_canvas.pixelsPerInchX(), m_canvas.pixelsPerInchY());
        pages = 1;
    }
    void endPage() override { steps.push_back("endPage"); }
    void startPage() override {
        steps.push_back("startPage");
        if (failAtPage == pages + 1) {
            throw PrinterError("Der Drucker kann keine neue Seite beginnen.");
        }
        ++pages;
        m_canvas.page = pages;
    }
    void endDoc() override {
        steps.push_back("endDoc");
        if (failEndWith) {
            failEndWith();
        }
        m_printing = false;
    }
    void abortDoc() override {
        steps.push_back("abortDoc");
        m_printing = false;
    }
    bool printing() const override { return m_printing; }
    Canvas& canvas() override { return m_canvas; }
    RecordingCanvas& recording() { return m_canvas; }

    std::u16string title;
    std::vector<std::string> steps;
    int pages = 0;
    bool failBegin = false;
    // Throws what a failing start of the job throws, when set.
    std::function<void()> failBeginWith;
    // Throws what a refused hand-over of the job throws, when set.
    std::function<void()> failEndWith;
    // The page whose start fails (0: none).
    int failAtPage = 0;
    std::vector<std::u16string> removed;
    int refreshed = 0;

private:
    std::vector<std::u16string> m_names;
    int m_index = 0;
    RecordingCanvas m_canvas;
    bool m_printing = false;
};

} // namespace jurix::test
