#include "printing/PrintRun.h"

#include "LabelLayout.h"
#include "ModuleBitmap.h"

#include "printing/OffsetFile.h"
#include "printing/PagePlan.h"
#include "printing/RowChecks.h"
#include "shared/AnsiText.h"
#include "shared/Utf8.h"
#include "table/JudgeTable.h"
#include "table/TableCleaning.h"

#include <algorithm>

namespace jurix {

namespace {

constexpr int KalibrierungOK = 1;

// The enlargement of a code before it is stretched onto the label: a whole multiple of the
// module count, about half the width of the printed square.
int vergroesserung(int bitmapBreite, int zielBreite) {
    if (bitmapBreite >= zielBreite) {
        // More modules than pixels in 22 mm: the code goes on as it is rather than leaving the
        // previous label's code in the copy.
        return 1;
    }
    const long double faktor = roundHalfEven(static_cast<long double>(zielBreite) /
                                             (2.0L * static_cast<long double>(bitmapBreite)));
    return std::max(1, static_cast<int>(faktor));
}

// One run over the table: the print state, the club of the last label and the two code
// bitmaps, as the main window keeps them.
class Etikettenlauf {
public:
    Etikettenlauf(const JudgeTable& tabelle, Printer& drucker, PrintState& state,
                  const DruckAuswahl& auswahl, DruckFortschritt& fortschritt)
        : m_tabelle(tabelle), m_drucker(drucker), m_state(state), m_auswahl(auswahl),
          m_fortschritt(fortschritt) {}

    // Prints the rows and returns the number of pages.
    int drucke(const std::vector<int>& zeilen) {
        m_drucker.setTitle(std::u16string(DruckauftragTitel));
        m_fortschritt.verarbeiteEreignisse();
        m_drucker.beginDoc();
        m_altVerein = std::string(KeinVerein);
        Canvas& canvas = m_drucker.canvas();
        canvas.setFont(etikettSchrift());
        canvas.setTransparentBackground();
        m_fortschritt.verarbeiteEreignisse();
        m_state.AufloesungX = canvas.pixelsPerInchX();
        m_state.AufloesungY = canvas.pixelsPerInchY();
        int position = 0;
        for (const int zeile : zeilen) {
            m_fortschritt.setzePosition(++position);
            Ausdruck(zeile);
        }
        m_drucker.endDoc();
        return m_seiten;
    }

private:
    void Ausdruck(int zeile) {
        const TableRow& row = m_tabelle.row(zeile);
        const ShortString verein(row[col::Verein]);
        if (etikettWeiter(m_state, m_auswahl.seitenwechselBeiVerein, verein.bytes(), m_altVerein)) {
            m_drucker.endPage();
            m_drucker.startPage();
            ++m_seiten;
        }
        Canvas& canvas = m_drucker.canvas();
        druckeEtikettTexte(canvas, m_state,
                           {row[col::Familienname], row[col::Vorname], row[col::Verein]});
        m_QRCodeBitmap = Erstelle_QR_Code(row);
        m_fortschritt.verarbeiteEreignisse();
        Drucke_Image(canvas);
    }

    void Drucke_Image(Canvas& canvas) {
        const int w = m_QRCodeBitmap.width();
        const int h = m_QRCodeBitmap.height();
        if (w <= 0 || h <= 0) {
            // No symbol: the checks refuse such rows before the job begins.
            return;
        }
        const DeviceRect ziel = codeRechteck(m_state);
        const int k = vergroesserung(w, ziel.width);
        m_QRCodeBitmapNeu.setSize(k * w, k * h);
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                const std::uint32_t pixel = m_QRCodeBitmap.pixel(c, r);
                for (int j = 0; j < k; ++j) {
                    for (int i = 0; i < k; ++i) {
                        m_QRCodeBitmapNeu.setPixel(k * c + i, k * r + j, pixel);
                    }
                }
            }
        }
        canvas.stretchDraw(ziel, {m_QRCodeBitmapNeu.width(), m_QRCodeBitmapNeu.height(),
                                  m_QRCodeBitmapNeu.pixels()});
    }

    const JudgeTable& m_tabelle;
    Printer& m_drucker;
    PrintState& m_state;
    const DruckAuswahl& m_auswahl;
    DruckFortschritt& m_fortschritt;
    std::string m_altVerein;
    int m_seiten = 1;
    ModuleBitmap m_QRCodeBitmap;
    ModuleBitmap m_QRCodeBitmapNeu;
};

// Ends the progress display whichever way the job ends.
class FortschrittsAnzeige {
public:
    FortschrittsAnzeige(DruckFortschritt& fortschritt, int anzahl) : m_fortschritt(fortschritt) {
        m_fortschritt.beginne(anzahl);
    }
    FortschrittsAnzeige(const FortschrittsAnzeige&) = delete;
    FortschrittsAnzeige& operator=(const FortschrittsAnzeige&) = delete;
    ~FortschrittsAnzeige() { m_fortschritt.beende(); }

private:
    DruckFortschritt& m_fortschritt;
};

DruckErgebnis druckerFehlt(std::u16string_view druckerName) {
    std::string name;
    appendUtf8(druckerName, name);
    const std::size_t stelle = MeldungDruckerFehlt.find("%1");
    std::string meldung(MeldungDruckerFehlt.substr(0, stelle));
    meldung += name;
    meldung += MeldungDruckerFehlt.substr(stelle + 2);
    return {DruckErgebnis::Art::DruckerFehlt, meldung};
}

} // namespace

std::optional<TDruckerEintrag> ermittleVersatz(std::u16string_view druckerName,
                                               const std::string& versatzdatei,
                                               const Kalibrierung& kalibrieren) {
    while (true) {
        if (auto fund = sucheDrucker(druckerName, versatzdatei)) {
            return fund->eintrag;
        }
        if (!kalibrieren || kalibrieren() != KalibrierungOK) {
            return std::nullopt;
        }
    }
}

std::vector<int> druckZeilen(const JudgeTable& tabelle, const DruckAuswahl& auswahl) {
    if (auswahl.zeilen) {
        return *auswahl.zeilen;
    }
    std::vector<int> alle(static_cast<std::size_t>(tabelle.dataRowCount()));
    for (std::size_t i = 0; i < alle.size(); ++i) {
        alle[i] = static_cast<int>(i) + 1;
    }
    return alle;
}

DruckErgebnis druckeEtiketten(const JudgeTable& tabelle, Printer& drucker, PrintState& state,
                              const DruckAuswahl& auswahl, DruckFortschritt& fortschritt) {
    const std::vector<int> zeilen = druckZeilen(tabelle, auswahl);
    FortschrittsAnzeige anzeige(fortschritt, static_cast<int>(zeilen.size()));
    fortschritt.setzePosition(0);
    uebernehmeFormat(state, Etikettenformate.at(static_cast<std::size_t>(auswahl.format)));
    setzeStartEtikett(state, auswahl.startEtikett);
    DruckErgebnis ergebnis;
    ergebnis.etiketten = static_cast<int>(zeilen.size());
    try {
        ergebnis.seiten =
            Etikettenlauf(tabelle, drucker, state, auswahl, fortschritt).drucke(zeilen);
    } catch (const PrinterGoneError& error) {
        drucker.abortDoc();
        return {DruckErgebnis::Art::DruckerFehlt,
                std::string(MeldungDruckAbgebrochen) + error.what()};
    } catch (const std::exception& error) {
        // Nothing of a broken job goes to the printer.
        drucker.abortDoc();
        return {DruckErgebnis::Art::Fehlgeschlagen,
                std::string(MeldungDruckAbgebrochen) + error.what()};
    }
    return ergebnis;
}

DruckErgebnis SchalterAusdruckClick(JudgeTable& tabelle, Printer& drucker, PrintState& state,
                                    std::u16string_view druckerName, const DruckAuswahl& auswahl,
                                    const std::string& versatzdatei,
                                    const Kalibrierung& kalibrieren, DruckFortschritt& fortschritt,
                                    const Druckvorbereitung& vorbereitung) {
    Loesche_AEBlancs_in_Tabelle(tabelle);
    if (auto fehler = pruefeZeilen(tabelle, druckZeilen(tabelle, auswahl))) {
        return {DruckErgebnis::Art::Abgelehnt, *fehler};
    }
    // Before the offsets: a printer that is gone needs no calibration.
    if (!drucker.currentInstalled()) {
        return druckerFehlt(druckerName);
    }
    std::optional<TDruckerEintrag> versatz =
        ermittleVersatz(druckerName, versatzdatei, kalibrieren);
    if (!versatz) {
        return {DruckErgebnis::Art::OhneVersatz, {}};
    }
    // Known to the preparation too: a preview shows the labels where they will print.
    const std::string warnung = begrenzeVersatz(*versatz);
    state.VersatzX = versatz->VersatzHorizontal;
    state.VersatzY = versatz->VersatzVertikal;
    if (vorbereitung && !vorbereitung()) {
        return {DruckErgebnis::Art::Verzichtet, {}};
    }
    DruckErgebnis ergebnis = druckeEtiketten(tabelle, drucker, state, auswahl, fortschritt);
    ergebnis.warnung = warnung;
    return ergebnis;
}

} // namespace jurix
