#include "app/Dateiwahl.h"

#include "judgefiles/JudgeFileKind.h"
#include "widgets/Fensterteile.h"

#include <QFileInfo>

namespace jurix {

namespace {

// The program's own lists, and the plain names Lenex files also travel under: meet programs
// and mail attachments hand out .xml and .zip files, which the import tells by their content.
constexpr const char* kEigeneEndungen[] = {"csv", "xml", "zip"};
constexpr char kVorschlag[] = "Jurix-QR-Codes.csv";

} // namespace

bool istEinlesbareDatei(const QString& pfad) {
    const QString endung = QFileInfo(pfad).suffix();
    for (const char* eigene : kEigeneEndungen) {
        if (endung.compare(QLatin1String(eigene), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    // The federations' judge files by the names the import knows them by.
    return judgeFileKindOfName(dateiPfad(pfad)) != JudgeFileKind::Csv;
}

QStringList einlesbareDateien(const QList<QUrl>& adressen) {
    QStringList dateien;
    for (const QUrl& adresse : adressen) {
        if (adresse.isLocalFile() && istEinlesbareDatei(adresse.toLocalFile())) {
            dateien << adresse.toLocalFile();
        }
    }
    return dateien;
}

QStringList startDateien(const QStringList& argumente) {
    QStringList dateien;
    bool trennerGesehen = false;
    for (const QString& argument : argumente) {
        // "--" ends the options; it names no file, and a file after it may begin with "-".
        if (argument == QLatin1String("--") && !trennerGesehen) {
            trennerGesehen = true;
            continue;
        }
        dateien << QFileInfo(argument).absoluteFilePath();
    }
    return dateien;
}

void LetzteDatei::merke(const QString& datei) {
    m_datei = QFileInfo(datei).absoluteFilePath();
}

QString LetzteDatei::ordner() const {
    return m_datei.isEmpty() ? QString() : QFileInfo(m_datei).absolutePath();
}

QString LetzteDatei::speichernVorschlag() const {
    return m_datei.isEmpty() ? QString::fromUtf8(kVorschlag) : m_datei;
}

} // namespace jurix
