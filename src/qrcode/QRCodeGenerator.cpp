/*
 * Turns a text into a grid of booleans by running the encoder at a fixed level and copying its
 * matrix, and keeps one such grid inside TQRCodeGenerator. Each setter that changes a value calls
 * RebuildSymbol, which encodes again and recomputes the row and column counts with the quiet zone
 * on both sides. GetIsBlack only shifts coordinates by the quiet zone and reads the cached grid.
 */
#include "QRCodeGenerator.h"

#include "Encoder.h"
#include "QRCode.h"

namespace jurix {

T2DBooleanArray EncodeToModuleGrid(const std::u16string& text, TQRCodeEncoding encoding) {
    const TErrorCorrectionLevel level(1); // always L
    TEncoder encoder;
    TQRCode symbol;
    encoder.EncodeText(text, encoding, level, symbol);
    const TByteMatrix* matrix = symbol.Matrix();
    // No matrix means the encoder made no symbol; the empty grid has size 0.
    if (matrix == nullptr) {
        return {};
    }
    const int size = matrix->Height();
    T2DBooleanArray grid(size);
    for (int y = 0; y < size; ++y) {
        const std::uint8_t* row = matrix->Row(y);
        for (int x = 0; x < size; ++x) {
            // Only the value 1 counts as dark; the grid takes the column first, then the row.
            grid.Set(x, y, row[x] == 1);
        }
    }
    return grid;
}

std::optional<int> FittingVersion(const std::u16string& text, TQRCodeEncoding encoding) {
    TEncoder encoder;
    TSegment segment;
    const std::optional<TVersion> version =
        encoder.PrepareSegment(text, encoding, TErrorCorrectionLevel(1), segment);
    if (!version) {
        return std::nullopt;
    }
    return version->VersionNumber();
}

void TQRCodeGenerator::SetData(const std::u16string& data) {
    // Equal data causes no new encoding.
    if (data != m_data) {
        m_data = data;
        RebuildSymbol();
    }
}

void TQRCodeGenerator::SetEncoding(TQRCodeEncoding encoding) {
    if (encoding != m_encoding) {
        m_encoding = encoding;
        RebuildSymbol();
    }
}

void TQRCodeGenerator::SetQuietZone(int quietZone) {
    if (quietZone != m_quietZone && quietZone >= 0 && quietZone <= MaxQuietZone) {
        m_quietZone = quietZone;
        RebuildSymbol();
    }
}

bool TQRCodeGenerator::GetIsBlack(int row, int column) const {
    const int r = row - m_quietZone;
    const int c = column - m_quietZone;
    const int size = m_elements.Size();
    if (r < 0 || c < 0 || r >= size || c >= size) {
        return false;
    }
    // With quiet zone 4, row 4 and column 4 read module (0, 0) of the grid.
    return m_elements(c, r);
}

void TQRCodeGenerator::RebuildSymbol() {
    m_elements = EncodeToModuleGrid(m_data, m_encoding);
    // An empty grid still gives 2 x quiet zone rows, all read as light; a 21-module symbol with
    // quiet zone 4 gives 29.
    m_rows = m_elements.Size() + 2 * m_quietZone;
    m_columns = m_rows;
}

} // namespace jurix
