#pragma once

#include "QrSymbol.h"

#include <string>
#include <string_view>

// What the tool needs Qt for: the PNG picture of a symbol and printing labels
// (runLabelsCommand in Commands.h). A build without Qt links stand-ins that say so.
namespace jurix::cli {

inline constexpr std::string_view MessageWithoutQt =
    "Diese Fassung von jurix-qr-cli ist ohne Qt gebaut: sie kann nicht drucken (labels) und "
    "keine PNG-Bilder erzeugen (--format png).";

// The symbol as a black-and-white PNG image, `scale` pixels per module.
std::string renderPng(const Symbol& symbol, int scale);

} // namespace jurix::cli
