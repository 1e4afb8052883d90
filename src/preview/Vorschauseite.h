#pragma once

#include "printing/PrintRun.h"

#include <QImage>

#include <cstdint>

namespace jurix {

class JudgeTable;

// Draws page `seite` (from 1) of a run for the screen at `dpi` pixels per inch: the print
// run's own drawing of that page, with the printer's offsets, and the outlines of the sheet's
// labels faintly on top (on the screen only, never on paper). Raises PrinterError when the
// run fails.
QImage zeichneVorschauseite(const JudgeTable& tabelle, const PrintChoice& auswahl,
                            std::int16_t versatzX, std::int16_t versatzY, int seite, int dpi);

} // namespace jurix
