/*
 * Small factories and text conversions the windows build their controls from: UTF-8 and UTF-16
 * text to QString, file paths between std::string and QString through the file system's encoding,
 * and parented tables, buttons and read-only cells that carry an object name so they can be found
 * by it.
 */
#include "widgets/Fensterteile.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace jurix {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString qs(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The path is decoded with the file system's encoding before Qt takes its folder, so a name beyond
// ASCII keeps its letters.
QString ordnerVon(const std::string& pfad) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(pfad))).absolutePath();
}

std::string dateiPfad(const QString& datei) {
    return QFile::encodeName(datei).toStdString();
}

QTableWidget* tabelleMit(QWidget* eltern, const char* name, std::span<const char* const> spalten) {
    auto* tabelle = new QTableWidget(0, static_cast<int>(spalten.size()), eltern);
    tabelle->setObjectName(QString::fromLatin1(name));
    QStringList ueberschriften;
    for (const char* spalte : spalten) {
        ueberschriften << text(spalte);
    }
    tabelle->setHorizontalHeaderLabels(ueberschriften);
    tabelle->verticalHeader()->hide();
    return tabelle;
}

QPushButton* knopf(QWidget* eltern, const char* name, const char* beschriftung) {
    auto* schalter = new QPushButton(text(beschriftung), eltern);
    schalter->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter in a table or input line does not press this button.
    schalter->setAutoDefault(false);
    return schalter;
}

QTableWidgetItem* zelle(const QString& inhalt, bool zahl) {
    auto* eintrag = new QTableWidgetItem(inhalt);
    // Leaving out Qt::ItemIsEditable makes the cell selectable but not editable.
    eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (zahl) {
        eintrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return eintrag;
}

} // namespace jurix
