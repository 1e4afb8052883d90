#include "ReportFile.h"

#include <algorithm>
#include <memory>

namespace jurix {

namespace {

constexpr std::string_view PdfEnding = ".pdf";

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool hasEnding(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(),
                      name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char wanted, char c) { return lowerAscii(wanted) == lowerAscii(c); });
}

bool isPdfName(std::string_view name) {
    return hasEnding(name, PdfEnding);
}

void saveReport(const Report& report, const std::string& path, TextFiles& files,
                const PdfWriter& writePdf) {
    if (isPdfName(path)) {
        writePdf(report, path);
        return;
    }
    const std::unique_ptr<LineWriter> writer = files.openForReplacing(path);
    writer->write(reportCsv(report.csv));
    writer->commit();
}

} // namespace jurix
