// The stand-ins of a build without Qt: it cannot print, draws no PNG image, reads no pictures,
// videos or camera and writes reports only as CSV.
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"

#include <iostream>
#include <stdexcept>

namespace jurix::cli {

std::string renderPng(const Symbol&, int) {
    throw std::runtime_error(std::string(MessageWithoutQt));
}

std::string readCameraLines(const std::string&, const std::function<void(const std::u16string&)>&) {
    throw std::runtime_error(std::string(MessageCameraWithoutQt));
}

void saveReportPdf(const Report&, const std::string&) {
    throw std::runtime_error(std::string(MessageReportPdfWithoutQt));
}

int runLabelsCommand(std::span<char* const>) {
    std::cerr << MessageWithoutQt << "\n";
    return ExitUsage;
}

int runReadCodesCommand(std::span<char* const>) {
    std::cerr << MessageReadCodesWithoutQt << "\n";
    return ExitUsage;
}

} // namespace jurix::cli
