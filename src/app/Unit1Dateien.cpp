#include "app/Unit1.h"

#include "Hauptfenster.h"
#include "Verlauf.h"

#include "app/Dateimeldungen.h"
#include "app/Dialoge.h"
#include "app/StringGrid.h"
#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeFile.h"
#include "judgefiles/JudgeFileRefused.h"
#include "messages/HinweisArt.h"
#include "messages/ZeigeHinweis.h"
#include "widgets/Fensterteile.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMimeData>
#include <QTimer>

// The main window's list files: reading one (chosen, dropped or named at the start), saving
// the list, and the question before the program ends with unsaved changes.
namespace jurix {

void TQRDruck::closeEvent(QCloseEvent* event) {
    if (darfEnden()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool TQRDruck::darfEnden() {
    StringGrid1->uebernehmeEditor();
    if (!m_speicherstand.geaendert(m_editor.table())) {
        return true;
    }
    const std::uint16_t antwort =
        ZeigeHinweis(AenderungenFrage, 3, 1, TSchalterKind::Yes, TSchalterKind::No,
                     TSchalterKind::Cancel, TSchalterKind::Custom, hinweisArt::Frage);
    switch (endeAntwort(antwort)) {
    case EndeAntwort::Speichern:
        return speichereMitDialog();
    case EndeAntwort::Verwerfen:
        return true;
    case EndeAntwort::Bleiben:
        break;
    }
    return false;
}

void TQRDruck::SchalterDateiClick() {
    StringGrid1->uebernehmeEditor();
    const std::optional<QString> datei = m_dialoge.csvOeffnen(this, m_letzteDatei.ordner());
    if (datei) {
        oeffneDatei(*datei);
    }
}

void TQRDruck::oeffneDatei(const QString& datei) {
    StringGrid1->uebernehmeEditor();
    if (m_speicherstand.liesEin(m_editor.table(), [&] { return LiesCSVDatei(datei); })) {
        m_letzteDatei.merke(datei);
    }
}

bool TQRDruck::LiesCSVDatei(const QString& datei) {
    ImportReport bericht;
    std::optional<std::string> abgelehnt;
    const bool gelesen = handlung([&] {
        // Rows read before a failure stay, and the window is drawing again before the error
        // box shows.
        ZeichnenAus aus(*this);
        try {
            // CSV, DSV or Lenex, by the file's kind; the whole import is one step to undo.
            m_verlauf->ganzeTabelle([&] {
                bericht = appendJudges(m_editor, readJudgeFile(m_dateien, dateiPfad(datei)));
            });
        } catch (const JudgeFileRefused& fehler) {
            // Nothing of the file reached the table.
            abgelehnt = fehler.what();
            return;
        } catch (...) {
            tabelleNeuZeigen();
            throw;
        }
        tabelleNeuZeigen();
        StringGrid1->scrollToTop();
        QCoreApplication::processEvents();
    });
    for (const Meldung& meldung : meldungenNachEinlesen(abgelehnt, bericht)) {
        zeigeMeldung(meldung);
    }
    return gelesen && !abgelehnt;
}

void TQRDruck::dragEnterEvent(QDragEnterEvent* event) {
    if (!einlesbareDateien(event->mimeData()->urls()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TQRDruck::dropEvent(QDropEvent* event) {
    const QStringList dateien = einlesbareDateien(event->mimeData()->urls());
    if (dateien.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended, so that the program the files came from is not kept waiting
    // by the import's messages.
    QTimer::singleShot(0, this, [this, dateien] {
        for (const QString& datei : dateien) {
            oeffneDatei(datei);
        }
    });
}

void TQRDruck::SchalterSpeichernClick() {
    speichereMitDialog();
}

bool TQRDruck::speichereMitDialog() {
    StringGrid1->uebernehmeEditor();
    const std::optional<QString> datei =
        m_dialoge.csvSpeichern(this, m_letzteDatei.speichernVorschlag());
    return datei && SchreibeCSVDatei(*datei);
}

bool TQRDruck::SchreibeCSVDatei(const QString& datei) {
    std::vector<int> langeZeilen;
    const bool geschrieben = handlung([&] {
        // The cleaning of the table stays, also when writing fails.
        ZeichnenAus aus(*this);
        try {
            m_verlauf->ganzeTabelle(
                [&] { langeZeilen = writeCsvFile(m_editor, m_dateien, dateiPfad(datei)); });
        } catch (...) {
            tabelleNeuZeigen();
            throw;
        }
        tabelleNeuZeigen();
    });
    for (const Meldung& meldung : meldungenNachSpeichern(langeZeilen)) {
        zeigeMeldung(meldung);
    }
    if (geschrieben) {
        m_letzteDatei.merke(datei);
        m_speicherstand.merke(m_editor.table());
    }
    return geschrieben;
}

} // namespace jurix
