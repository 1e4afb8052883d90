// The PNG picture of a symbol, drawn with Qt.
#include "QtParts.h"

#include <QBuffer>
#include <QImage>

#include <stdexcept>

namespace jurix::cli {

// Each module becomes a scale×scale block in a square one-bit image, columns×scale on a side, with
// index 0 white and 1 black. Example: 25 modules at scale 4 give 100×100 px. If PNG encoding
// fails, a runtime_error is thrown.
std::string renderPng(const Symbol& symbol, int scale) {
    const int size = symbol.columns() * scale;
    QImage image(size, size, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int r = 0; r < symbol.rows(); ++r) {
        for (int c = 0; c < symbol.columns(); ++c) {
            if (!symbol.isBlack(r, c)) {
                continue;
            }
            for (int y = r * scale; y < (r + 1) * scale; ++y) {
                for (int x = c * scale; x < (c + 1) * scale; ++x) {
                    image.setPixel(x, y, 1);
                }
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("Das PNG-Bild konnte nicht erzeugt werden.");
    }
    return bytes.toStdString();
}

} // namespace jurix::cli
