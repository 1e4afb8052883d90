/*
 * Builds the German text for a printer that is no longer installed, with its UTF-16 name converted
 * to UTF-8 in place of %1.
 */
#include "platform/Printer.h"

#include "shared/Sentence.h"
#include "shared/Utf8.h"

namespace jurix {
namespace {

constexpr std::string_view MessageNotInstalled = "Der Drucker \"%1\" ist nicht mehr installiert.";

} // namespace

std::string printerNotInstalledMessage(std::u16string_view printerName) {
    return filledIn(MessageNotInstalled, {toUtf8(printerName)});
}

} // namespace jurix
