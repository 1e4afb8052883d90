#include "platform/Printer.h"

#include "shared/Utf8.h"

namespace jurix {
namespace {

constexpr std::string_view MessageNotInstalledStart = "Der Drucker \"";
constexpr std::string_view MessageNotInstalledEnd = "\" ist nicht mehr installiert.";

} // namespace

std::string printerNotInstalledMessage(std::u16string_view printerName) {
    std::string message(MessageNotInstalledStart);
    appendUtf8(printerName, message);
    message += MessageNotInstalledEnd;
    return message;
}

} // namespace jurix
