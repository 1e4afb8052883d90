/*
 * Builds a printer failure message by putting one argument into the text's %1, and raises it as
 * PrinterError through the QString overload.
 */
#include "PrinterFailure.h"

#include "platform/Printer.h"

namespace jurix {

QString printerMessage(const char* message, const QString& argument) {
    return QString::fromUtf8(message).arg(argument);
}

void failPrinter(const char* message, const QString& argument) {
    failPrinter(printerMessage(message, argument));
}

void failPrinter(const QString& message) {
    throw PrinterError(message.toStdString());
}

} // namespace jurix
