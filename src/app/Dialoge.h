#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace jurix {

// The main window's dialogs with the platform: choosing files and printers, and the standard
// error box. The window reaches them only through this interface, so tests can answer them
// without a display.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    // The CSV file to import, chosen starting in `ordner` (where the dialog would start when
    // it is empty); nothing when the user cancels.
    virtual std::optional<QString> csvOeffnen(QWidget* parent, const QString& ordner) = 0;
    // The file to export to, proposing `vorschlag` (a name, or a path with its folder);
    // nothing when the user cancels.
    virtual std::optional<QString> csvSpeichern(QWidget* parent, const QString& vorschlag) = 0;
    // Where a printer that writes a file puts the labels; nothing when the user cancels.
    virtual std::optional<QString> pdfSpeichern(QWidget* parent) = 0;
    // The system's printer setup, opened on `drucker`: the printer chosen there, or nothing
    // when the user cancels.
    virtual std::optional<QString> druckerEinrichten(QWidget* parent, const QString& drucker) = 0;
    // A failure that ends a user action, with the text the user reads.
    virtual void zeigeFehler(QWidget* parent, const QString& text) = 0;
};

} // namespace jurix
