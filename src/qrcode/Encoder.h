#pragma once

#include "BitArray.h"
#include "ByteMatrix.h"
#include "MaskPenalty.h"
#include "Mode.h"
#include "QRCode.h"
#include "Version.h"

#include <optional>
#include <string>
#include <vector>

namespace jurix {

// A text as the one segment of a symbol: its mode, the byte form chosen for it, the characters
// the mode carries and their bits.
struct TSegment {
    TMode mode = TMode::qmByte;
    int option = 0;
    std::u16string filtered;
    TBitArray dataBits;
};

// Turns a text into the codewords of one QR symbol at level L and has the matrix built: one
// segment in numeric, alphanumeric or byte mode, characters the mode cannot carry dropped, the
// smallest version chosen in two passes. Failed consistency checks set EncoderError; a text
// that no version holds leaves the symbol without matrix.
class TEncoder {
public:
    bool EncoderError() const { return m_encoderError; }

    void EncodeText(const std::u16string& text, int encodingOption,
                    const TErrorCorrectionLevel& ecLevel, TQRCode& qrCode);

    // The segment EncodeText makes of the text and the smallest version that holds it; none
    // (and EncoderError) when no version does.
    std::optional<TVersion> PrepareSegment(const std::u16string& text, int encodingOption,
                                           const TErrorCorrectionLevel& ecLevel, TSegment& segment);

    // The steps of EncodeText, public so that each can be checked on its own.
    static TMode SelectMode(const std::u16string& text, int& encodingOption);
    static std::u16string FilterForMode(const std::u16string& text, TMode mode, int encodingOption);
    void WriteSegmentData(const std::u16string& text, TMode mode, int encodingOption,
                          TBitArray& bits);
    void WriteCharacterCount(int count, TMode mode, const TVersion& version, TBitArray& bits);
    void PadToCapacity(int dataBytes, TBitArray& bits);
    // Data and error-correction byte counts of block number blockId.
    void BlockSizes(int totalBytes, int dataBytes, int numBlocks, int blockId, int& dataInBlock,
                    int& ecInBlock);
    void InterleaveBlocks(const TBitArray& bits, int totalBytes, int dataBytes, int numBlocks,
                          TBitArray& result);
    static TByteArray ComputeECBytes(const TByteArray& dataBytes, int numECBytes);

    // The mask with the lowest penalty, the lowest number winning ties.
    static int SelectMaskPattern(const TBitArray& bits, const TErrorCorrectionLevel& ecLevel,
                                 int version);
    static int SelectMaskPattern(const TMaskScorer& scorer, const TErrorCorrectionLevel& ecLevel);

private:
    bool m_encoderError = false;
};

} // namespace jurix
