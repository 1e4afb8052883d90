#pragma once

#include "RecordingCanvas.h"

#include <functional>

namespace jurix::test {

// Hands every call to a RecordingPrinter; it can look at the world when the job begins and can
// let the end of the job fail, after the page has been drawn.
class PruefDrucker final : public Printer {
public:
    explicit PruefDrucker(RecordingPrinter& drucker) : m_drucker(drucker) {}

    std::vector<std::u16string> printers() const override { return m_drucker.printers(); }
    int printerIndex() const override { return m_drucker.printerIndex(); }
    void setPrinterIndex(int index) override { m_drucker.setPrinterIndex(index); }
    void setTitle(const std::u16string& title) override { m_drucker.setTitle(title); }
    void beginDoc() override {
        if (beimBeginn) {
            beimBeginn();
        }
        m_drucker.beginDoc();
    }
    void endPage() override { m_drucker.endPage(); }
    void startPage() override { m_drucker.startPage(); }
    void endDoc() override {
        if (failEnd) {
            m_drucker.steps.push_back("endDoc");
            throw PrinterError("Der Druckauftrag konnte nicht abgeschlossen werden.");
        }
        m_drucker.endDoc();
    }
    void abortDoc() override { m_drucker.abortDoc(); }
    bool printing() const override { return m_drucker.printing(); }
    Canvas& canvas() override { return m_drucker.canvas(); }

    std::function<void()> beimBeginn;
    bool failEnd = false;

private:
    RecordingPrinter& m_drucker;
};

} // namespace jurix::test
