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
                  const PrintChoice& auswahl, PrintProgress& fortschritt)
        : m_tabelle(tabelle), m_drucker(drucker), m_state(state), m_auswahl(auswahl),
          m_fortschritt(fortschritt) {}

    // Prints the rows and returns the number of pages.
    int drucke(const std::vector<int>& zeilen) {
        m_drucker.setTitle(std::u16string(JobTitle));
        m_fortschritt.processEvents();
        m_drucker.beginDoc();
        m_altVerein = std::string(NoClub);
        Canvas& canvas = m_drucker.canvas();
        canvas.setFont(labelFont());
        canvas.setTransparentBackground();
        m_fortschritt.processEvents();
        m_state.densityX = canvas.pixelsPerInchX();
        m_state.densityY = canvas.pixelsPerInchY();
        int position = 0;
        for (const int zeile : zeilen) {
            m_fortschritt.setPosition(++position);
            Ausdruck(zeile);
        }
        m_drucker.endDoc();
        return m_seiten;
    }

private:
    void Ausdruck(int zeile) {
        const TableRow& row = m_tabelle.row(zeile);
        const ShortString verein(row[col::Verein]);
        if (advanceLabel(m_state, m_auswahl.breakOnClubChange, verein.bytes(), m_altVerein)) {
            m_drucker.endPage();
            m_drucker.startPage();
            ++m_seiten;
        }
        Canvas& canvas = m_drucker.canvas();
        drawLabelTexts(canvas, m_state,
                       {row[col::Familienname], row[col::Vorname], row[col::Verein]});
        m_QRCodeBitmap = moduleBitmapOf(row);
        m_fortschritt.processEvents();
        Drucke_Image(canvas);
    }

    void Drucke_Image(Canvas& canvas) {
        const int w = m_QRCodeBitmap.width();
        const int h = m_QRCodeBitmap.height();
        if (w <= 0 || h <= 0) {
            // No symbol: the checks refuse such rows before the job begins.
            return;
        }
        const DeviceRect ziel = codeRect(m_state);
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
    const PrintChoice& m_auswahl;
    PrintProgress& m_fortschritt;
    std::string m_altVerein;
    int m_seiten = 1;
    ModuleBitmap m_QRCodeBitmap;
    ModuleBitmap m_QRCodeBitmapNeu;
};

// Ends the progress display whichever way the job ends.
class FortschrittsAnzeige {
public:
    FortschrittsAnzeige(PrintProgress& fortschritt, int anzahl) : m_fortschritt(fortschritt) {
        m_fortschritt.begin(anzahl);
    }
    FortschrittsAnzeige(const FortschrittsAnzeige&) = delete;
    FortschrittsAnzeige& operator=(const FortschrittsAnzeige&) = delete;
    ~FortschrittsAnzeige() { m_fortschritt.end(); }

private:
    PrintProgress& m_fortschritt;
};

PrintResult druckerFehlt(std::u16string_view druckerName) {
    std::string name;
    appendUtf8(druckerName, name);
    const std::size_t stelle = MessagePrinterGone.find("%1");
    std::string meldung(MessagePrinterGone.substr(0, stelle));
    meldung += name;
    meldung += MessagePrinterGone.substr(stelle + 2);
    return {PrintResult::Kind::PrinterGone, meldung};
}

} // namespace

std::optional<TDruckerEintrag> findOffsets(std::u16string_view druckerName,
                                           const std::string& versatzdatei,
                                           const Calibration& kalibrieren) {
    while (true) {
        if (auto fund = findPrinter(druckerName, versatzdatei)) {
            return fund->record;
        }
        if (!kalibrieren || kalibrieren() != KalibrierungOK) {
            return std::nullopt;
        }
    }
}

std::vector<int> rowsToPrint(const JudgeTable& tabelle, const PrintChoice& auswahl) {
    if (auswahl.rows) {
        return *auswahl.rows;
    }
    std::vector<int> alle(static_cast<std::size_t>(tabelle.dataRowCount()));
    for (std::size_t i = 0; i < alle.size(); ++i) {
        alle[i] = static_cast<int>(i) + 1;
    }
    return alle;
}

PrintResult printLabels(const JudgeTable& tabelle, Printer& drucker, PrintState& state,
                        const PrintChoice& auswahl, PrintProgress& fortschritt) {
    const std::vector<int> zeilen = rowsToPrint(tabelle, auswahl);
    FortschrittsAnzeige anzeige(fortschritt, static_cast<int>(zeilen.size()));
    fortschritt.setPosition(0);
    applySheetFormat(state, SheetFormats.at(static_cast<std::size_t>(auswahl.format)));
    setStartLabel(state, auswahl.startLabel);
    PrintResult ergebnis;
    ergebnis.labels = static_cast<int>(zeilen.size());
    try {
        ergebnis.pages =
            Etikettenlauf(tabelle, drucker, state, auswahl, fortschritt).drucke(zeilen);
    } catch (const PrinterGoneError& error) {
        drucker.abortDoc();
        return {PrintResult::Kind::PrinterGone, std::string(MessagePrintAborted) + error.what()};
    } catch (const std::exception& error) {
        // Nothing of a broken job goes to the printer.
        drucker.abortDoc();
        return {PrintResult::Kind::Failed, std::string(MessagePrintAborted) + error.what()};
    }
    return ergebnis;
}

PrintResult runPrintCommand(JudgeTable& tabelle, Printer& drucker, PrintState& state,
                            std::u16string_view druckerName, const PrintChoice& auswahl,
                            const std::string& versatzdatei, const Calibration& kalibrieren,
                            PrintProgress& fortschritt, const JobPreparation& vorbereitung) {
    trimAllCells(tabelle);
    if (auto fehler = checkRows(tabelle, rowsToPrint(tabelle, auswahl))) {
        return {PrintResult::Kind::Refused, *fehler};
    }
    // Before the offsets: a printer that is gone needs no calibration.
    if (!drucker.currentInstalled()) {
        return druckerFehlt(druckerName);
    }
    std::optional<TDruckerEintrag> versatz = findOffsets(druckerName, versatzdatei, kalibrieren);
    if (!versatz) {
        return {PrintResult::Kind::WithoutOffsets, {}};
    }
    // Known to the preparation too: a preview shows the labels where they will print.
    const std::string warnung = clampOffsets(*versatz);
    state.offsetX = versatz->VersatzHorizontal;
    state.offsetY = versatz->VersatzVertikal;
    if (vorbereitung && !vorbereitung()) {
        return {PrintResult::Kind::Declined, {}};
    }
    PrintResult ergebnis = printLabels(tabelle, drucker, state, auswahl, fortschritt);
    ergebnis.warning = warnung;
    return ergebnis;
}

} // namespace jurix
