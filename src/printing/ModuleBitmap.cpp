#include "ModuleBitmap.h"

#include "printing/QrPayload.h"
#include "qrcode/QRCodeGenerator.h"

namespace jurix {

void ModuleBitmap::setSize(int width, int height) {
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), White);
}

ModuleBitmap moduleBitmapOf(const TableRow& row) {
    // The generator encodes anew on every setting; the order is the one the labels have always
    // been made with, and the last encoding is the one read.
    TQRCodeGenerator generator;
    generator.SetData(qrPayload(row));
    generator.SetEncoding(qrUTF8NoBOM);
    generator.SetQuietZone(0);

    ModuleBitmap bitmap;
    bitmap.setSize(generator.Rows(), generator.Columns());
    for (int r = 0; r < generator.Rows(); ++r) {
        for (int c = 0; c < generator.Columns(); ++c) {
            bitmap.setPixel(c, r,
                            generator.IsBlack(r, c) ? ModuleBitmap::Black : ModuleBitmap::White);
        }
    }
    return bitmap;
}

} // namespace jurix
