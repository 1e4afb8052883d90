#pragma once

#include "platform/qt/PaintingPrinter.h"

#include <QImage>

#include <vector>

namespace jurix {

// A printer that draws on pictures for the screen: every page of a job becomes an image of an
// A4 sheet at the chosen density, origin at the sheet's corner. The preview prints through it
// with the print run's own drawing, so what it shows is what the printer gets.
class ImagePrinter final : public PaintingPrinter {
public:
    static constexpr std::u16string_view Name = u"Vorschau";

    explicit ImagePrinter(int dpi) : m_dpi(dpi) {}
    ImagePrinter(const ImagePrinter&) = delete;
    ImagePrinter& operator=(const ImagePrinter&) = delete;
    ~ImagePrinter() override { abortDoc(); }

    // The pages of the last job that ended.
    const std::vector<QImage>& pages() const { return m_pages; }

    std::vector<std::u16string> printers() const override { return {std::u16string(Name)}; }
    int printerIndex() const override { return 0; }
    void setPrinterIndex(int) override {}
    void setTitle(const std::u16string&) override {}
    void beginDoc() override;
    void endPage() override;
    void startPage() override;
    void endDoc() override;
    void abortDoc() override;

private:
    void startNewPage();
    void finishPage();

    int m_dpi;
    QImage m_page;
    // The pages of the job under way; they become pages() when it ends.
    std::vector<QImage> m_jobPages;
    std::vector<QImage> m_pages;
};

} // namespace jurix
