// The stand-ins of a build without Qt: it cannot print and draws no PNG image.
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"

#include <iostream>
#include <stdexcept>

namespace jurix::cli {

std::string renderPng(const Symbol&, int) {
    throw std::runtime_error(std::string(MessageWithoutQt));
}

int runLabelsCommand(std::span<char* const>) {
    std::cerr << MessageWithoutQt << "\n";
    return ExitUsage;
}

} // namespace jurix::cli
