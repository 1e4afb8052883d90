#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace jurix {

// Whether the window imports a file of this name: its own CSV lists and the DSV and Lenex
// files the judge import reads, Lenex also as .xml and .zip. A drop on the window takes these.
bool istEinlesbareDatei(const QString& pfad);

// The local files among dropped addresses that the window imports, in their order.
QStringList einlesbareDateien(const QList<QUrl>& adressen);

// The files named on the command line (what is left of it once the program and the toolkit
// have read their options), made absolute against the folder the program started in, in their
// order.
QStringList startDateien(const QStringList& argumente);

// The file last opened or saved in this run: the file dialogs start in its folder, and the
// save dialog proposes its name.
class LetzteDatei {
public:
    void merke(const QString& datei);
    // Empty before the first file: the dialog starts where it would.
    QString ordner() const;
    // The whole path of the file, or "Jurix-QR-Codes.csv" before the first file.
    QString speichernVorschlag() const;
    // The whole path, empty before the first file: the check-in journal lies beside it.
    const QString& datei() const { return m_datei; }

private:
    QString m_datei;
};

} // namespace jurix
