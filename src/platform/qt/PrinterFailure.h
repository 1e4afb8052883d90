#pragma once

#include <QString>

// How the Qt printers report a failure: a German text, the printer's name (or the PDF file's,
// or the print service's words) put in for its %1, raised as PrinterError.
namespace jurix {

// A job that was drawn could not be handed over whole: the printer's painter could not finish
// it, or the print file for the print service could not be written out.
inline constexpr const char* MessageEndFailed =
    "Der Druckauftrag auf dem Drucker \"%1\" konnte nicht abgeschlossen werden.";

// The message with `argument` for its %1.
QString printerMessage(const char* message, const QString& argument);

// Raises PrinterError with the message and `argument` for its %1.
[[noreturn]] void failPrinter(const char* message, const QString& argument);
// Raises PrinterError with a message that is complete already.
[[noreturn]] void failPrinter(const QString& message);

} // namespace jurix
