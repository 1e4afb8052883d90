#pragma once

#include <QString>

namespace jurix {

class QtPrinter;

// Printers that write a file instead of paper, such as the built-in PDF printer: before each
// job on one of them the window asks the user where the file goes.
class Dateidrucker {
public:
    virtual ~Dateidrucker() = default;

    // Whether the printer's current printer writes a file.
    virtual bool schreibtDatei() const = 0;
    // The file the next job writes.
    virtual void setzeDatei(const QString& datei) = 0;
};

// The built-in PDF printer among the toolkit's printers.
class QtDateidrucker final : public Dateidrucker {
public:
    explicit QtDateidrucker(QtPrinter& drucker) : m_drucker(drucker) {}

    bool schreibtDatei() const override;
    void setzeDatei(const QString& datei) override;

private:
    QtPrinter& m_drucker;
};

} // namespace jurix
