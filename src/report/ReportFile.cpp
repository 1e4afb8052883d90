/*
 * Saves a report by the ending of its name: ".pdf" goes to the given PDF writer, and anything else
 * becomes CSV in a replacement file that is committed only after writing.
 */
#include "ReportFile.h"

#include "shared/FilePath.h"

#include <memory>

namespace jurix {

namespace {

constexpr std::string_view PdfEnding = ".pdf";

} // namespace

bool isPdfName(std::string_view name) {
    return nameEndsWith(name, PdfEnding);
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
