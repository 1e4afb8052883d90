/*
 * Tells whether the printer's current choice is its built-in PDF printer, and sets the file that
 * printer writes.
 */
#include "app/Dateidrucker.h"

#include "platform/qt/QtPrinter.h"

namespace jurix {

bool QtDateidrucker::schreibtDatei() const {
    return m_drucker.printerIndex() == m_drucker.pdfPrinterIndex();
}

void QtDateidrucker::setzeDatei(const QString& datei) {
    m_drucker.setPdfFileName(datei);
}

} // namespace jurix
