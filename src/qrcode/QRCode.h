#pragma once

#include "BitArray.h"
#include "ByteMatrix.h"
#include "Mode.h"
#include "Version.h"

#include <memory>
#include <optional>

namespace jurix {

// The encoded symbol: mode, level and version from the data encoder, then the chosen mask and
// the finished module matrix from the matrix builder. A symbol without matrix is no symbol.
class TQRCode {
public:
    TMode Mode() const { return m_mode; }
    const std::optional<TErrorCorrectionLevel>& ECLevel() const { return m_ecLevel; }
    int Version() const { return m_version; }
    int MaskPattern() const { return m_maskPattern; }
    const TByteMatrix* Matrix() const { return m_matrix.get(); }

    void SetMode(TMode mode) { m_mode = mode; }
    void SetECLevel(const TErrorCorrectionLevel& level) { m_ecLevel.emplace().Assign(level); }
    void SetVersion(int version) { m_version = version; }
    void SetMaskPattern(int maskPattern) { m_maskPattern = maskPattern; }
    void SetMatrix(std::unique_ptr<TByteMatrix> matrix) { m_matrix = std::move(matrix); }

private:
    TMode m_mode = TMode::qmTerminator;
    std::optional<TErrorCorrectionLevel> m_ecLevel;
    int m_version = -1;
    int m_maskPattern = -1;
    std::unique_ptr<TByteMatrix> m_matrix;
};

// One Reed-Solomon block: its data bytes and its error-correction bytes.
class TBlockPair {
public:
    TBlockPair(TByteArray dataBytes, TByteArray errorCorrectionBytes)
        : m_dataBytes(std::move(dataBytes)),
          m_errorCorrectionBytes(std::move(errorCorrectionBytes)) {}
    const TByteArray& GetDataBytes() const { return m_dataBytes; }
    const TByteArray& GetErrorCorrectionBytes() const { return m_errorCorrectionBytes; }

private:
    TByteArray m_dataBytes;
    TByteArray m_errorCorrectionBytes;
};

} // namespace jurix
