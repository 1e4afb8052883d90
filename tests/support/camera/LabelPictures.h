#pragma once

#include "qrcode/QRCodeGenerator.h"
#include "table/JudgeTable.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <string>
#include <vector>

// Pictures of real label codes, made with the program's own encoder and then spoilt the ways a
// camera spoils them, for the reader's tests and benchmarks.
namespace jurix::test {

// Judges as the lists have them, umlauts and all.
std::vector<TableRow> sampleJudges();

// What the label's code holds: the byte-order mark, then the payload.
std::u16string labelText(const TableRow& row);

// The label's code in grey, `pixelsPerModule` pixels per module (fractions smoothed as a lens
// does), with a light margin of `quietModules` modules.
QImage labelCode(const TableRow& row, double pixelsPerModule, int quietModules = 4);

// Any text's code, as the command "qr" draws it with that encoding.
QImage textCode(const std::u16string& text, TQRCodeEncoding encoding, double pixelsPerModule);

// The code placed on a grey, uneven background of `size`, its top left corner at `at`.
QImage cameraScene(const QImage& code, QSize size, QPoint at);
// An empty scene of the same kind.
QImage emptyScene(QSize size);

QImage blurred(const QImage& picture, int radius);
QImage rotated(const QImage& picture, double degrees);
// The top edge leans away from the camera: it is shortened to `topShare` of the bottom edge.
QImage inPerspective(const QImage& picture, double topShare);
// Dark becomes `dark`, light becomes `light`.
QImage lowContrast(const QImage& picture, int dark, int light);
// Saved as JPEG at `quality` with some noise first, and read back.
QImage noisyJpeg(const QImage& picture, int quality, int noise);

} // namespace jurix::test
