/*
 * Encodes one text as one QR segment and builds its symbol. PrepareSegment picks the mode, drops
 * characters the mode cannot carry, writes the data bits and picks a version. EncodeText then adds
 * the mode indicator and character count, pads to the data capacity, splits the bytes into blocks
 * with Reed-Solomon bytes, interleaves them, scores the eight masks and renders the best one.
 * Failed checks in any step set the shared m_encoderError flag; once PrepareSegment has succeeded,
 * EncodeText still runs to the end.
 */
#include "Encoder.h"

#include "MaskPenalty.h"
#include "MatrixUtil.h"
#include "ReedSolomonEncoder.h"
#include "SymbolTemplate.h"

#include "shared/Utf8.h"

#include <algorithm>
#include <array>
#include <climits>

namespace jurix {
namespace {

// No version holds more than 7089 characters in any mode; longer texts are refused before
// their bits are counted, so no bit count can overflow.
constexpr std::size_t MaxEncodableCodeUnits = 7089;
constexpr int ModeIndicatorWidth = 4;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The three option values that produce byte-mode data; in byte mode any other option keeps no
// characters and writes no bytes.
bool IsByteOption(int option) {
    return option == qrISO88591 || option == qrUTF8NoBOM || option == qrUTF8BOM;
}

} // namespace

// encodingOption is read and written. An explicit numeric or alphanumeric option is kept even if
// the text holds other characters, which FilterForMode then drops. Any other explicit option means
// byte mode as given. Under qrAuto the narrowest mode that covers every character wins, and the
// chosen byte form is written back.
TMode TEncoder::SelectMode(const std::u16string& text, int& encodingOption) {
    if (encodingOption == qrNumeric) {
        return TMode::qmNumeric;
    }
    if (encodingOption == qrAlphanumeric) {
        return TMode::qmAlphanumeric;
    }
    if (encodingOption != qrAuto) {
        return TMode::qmByte;
    }
    if (!text.empty() && std::all_of(text.begin(), text.end(), IsDigit)) {
        return TMode::qmNumeric;
    }
    if (!text.empty() && std::all_of(text.begin(), text.end(),
                                     [](char16_t c) { return AlphanumericValue(c) >= 0; })) {
        return TMode::qmAlphanumeric;
    }
    // Every code unit up to 0xFF fits one ISO-8859-1 byte, e.g. "café".
    if (!text.empty() &&
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= 0xFF; })) {
        encodingOption = qrISO88591;
        return TMode::qmByte;
    }
    // Also reached for an empty text, which fails every all_of test above because of the emptiness
    // checks.
    encodingOption = qrUTF8NoBOM;
    return TMode::qmByte;
}

std::u16string TEncoder::FilterForMode(const std::u16string& text, TMode mode, int encodingOption) {
    std::u16string filtered;
    filtered.reserve(text.size());
    for (const char16_t c : text) {
        bool keep = false;
        switch (mode) {
        case TMode::qmNumeric:
            keep = IsDigit(c);
            break;
        case TMode::qmAlphanumeric:
            keep = AlphanumericValue(c) >= 0;
            break;
        default:
            // An option that names no byte form carries nothing.
            keep = encodingOption == qrISO88591 ? c <= 0xFF : IsByteOption(encodingOption);
            break;
        }
        if (keep) {
            filtered += c;
        }
    }
    return filtered;
}

void TEncoder::WriteSegmentData(const std::u16string& text, TMode mode, int encodingOption,
                                TBitArray& bits) {
    const std::size_t length = text.size();
    if (mode == TMode::qmNumeric) {
        // Reserves about 10 bits per 3 digits, plus slack for the tail group.
        bits.Reserve(static_cast<int>(length * 10 / 3 + 10));
        std::size_t i = 0;
        // Example: "12345" gives 123 in 10 bits, then 45 in 7 bits, 17 bits in all; a single
        // trailing digit would take 4 bits.
        for (; i + 3 <= length; i += 3) {
            bits.AppendBits(
                (text[i] - u'0') * 100 + (text[i + 1] - u'0') * 10 + (text[i + 2] - u'0'), 10);
        }
        if (length - i == 2) {
            bits.AppendBits((text[i] - u'0') * 10 + (text[i + 1] - u'0'), 7);
        } else if (length - i == 1) {
            bits.AppendBits(text[i] - u'0', 4);
        }
    } else if (mode == TMode::qmAlphanumeric) {
        bits.Reserve(static_cast<int>(length * 11 / 2 + 11));
        std::size_t i = 0;
        // A pair of values a and b goes in as a * 45 + b in 11 bits (at most 44 * 45 + 44 = 2024 <
        // 2048); an odd last character takes 6 bits.
        for (; i < length; i += 2) {
            const int first = AlphanumericValue(text[i]);
            // A character without a value stops the write and sets the error; the bits already
            // appended stay in place.
            if (first < 0) {
                m_encoderError = true;
                return;
            }
            if (i + 1 < length) {
                const int second = AlphanumericValue(text[i + 1]);
                if (second < 0) {
                    m_encoderError = true;
                    return;
                }
                bits.AppendBits(first * 45 + second, 11);
            } else {
                bits.AppendBits(first, 6);
            }
        }
    } else {
        // The byte string depends on the option; an option that is none of the three leaves it
        // empty, so no data bits are written.
        std::string bytes;
        if (encodingOption == qrISO88591) {
            for (const char16_t c : text) {
                // Keeps the low 8 bits of each code unit; after filtering for ISO-8859-1, every
                // unit is at most 0xFF.
                bytes += static_cast<char>(c & 0xFF);
            }
        } else if (encodingOption == qrUTF8NoBOM) {
            bytes = "\xEF\xBB\xBF" + toUtf8(text);
        } else if (encodingOption == qrUTF8BOM) {
            bytes = toUtf8(text);
        }
        bits.Reserve(static_cast<int>(bytes.size() * 8));
        for (const char byte : bytes) {
            // Each byte goes in as 8 bits, most significant first; the cast through uint8_t keeps
            // a negative char from sign-extending.
            bits.AppendBits(static_cast<std::uint8_t>(byte), 8);
        }
    }
}

void TEncoder::WriteCharacterCount(int count, TMode mode, const TVersion& version,
                                   TBitArray& bits) {
    // Example: a width of 9 allows counts up to 511; a larger count sets the error and appends
    // nothing, so the whole field is missing from the stream.
    const int width = CharacterCountBits(mode, version);
    if (count > (1 << width) - 1) {
        m_encoderError = true;
        return;
    }
    bits.AppendBits(count, width);
}

void TEncoder::PadToCapacity(int dataBytes, TBitArray& bits) {
    // Example: dataBytes 19 gives a capacity of 152; 140 bits get 4 terminator zeros to reach 144,
    // already on a byte boundary (18 bytes), and one pad byte 0xEC fills it to 152.
    const int capacity = 8 * dataBytes;
    if (bits.GetSize() > capacity) {
        m_encoderError = true;
        return;
    }
    // The terminator is up to four zero bits, fewer when capacity is closer; since capacity is a
    // multiple of 8, the byte alignment that follows never passes it.
    for (int i = 0; i < 4 && bits.GetSize() < capacity; ++i) {
        bits.AppendBit(false);
    }
    while (bits.GetSize() % 8 != 0) {
        bits.AppendBit(false);
    }
    const int padBytes = dataBytes - bits.GetSizeInBytes();
    for (int i = 0; i < padBytes; ++i) {
        // Pad bytes alternate, starting with 0xEC.
        bits.AppendBits(i % 2 == 0 ? 0xEC : 0x11, 8);
    }
    if (bits.GetSize() != capacity) {
        m_encoderError = true;
    }
}

void TEncoder::BlockSizes(int totalBytes, int dataBytes, int numBlocks, int blockId,
                          int& dataInBlock, int& ecInBlock) {
    if (blockId >= numBlocks) {
        m_encoderError = true;
        return;
    }
    // The last largerBlocks blocks carry one more data byte, and all blocks share one EC count.
    // Example: totalBytes 134, dataBytes 62, 4 blocks give largerBlocks 2, data counts 15, 15, 16
    // and 16, and 33 - 15 = 18 EC bytes each.
    const int largerBlocks = totalBytes % numBlocks;
    dataInBlock = dataBytes / numBlocks + (blockId >= numBlocks - largerBlocks ? 1 : 0);
    ecInBlock = totalBytes / numBlocks - dataBytes / numBlocks;
}

TByteArray TEncoder::ComputeECBytes(const TByteArray& dataBytes, int numECBytes) {
    // One encoder per thread keeps its generator cache across symbols.
    thread_local TReedSolomonEncoder encoder(TGenericGF::QRCodeField256());
    // Reused across calls on one thread; assign and resize reset its content, so nothing carries
    // over between calls.
    thread_local std::vector<int> toEncode;
    toEncode.assign(dataBytes.begin(), dataBytes.end());
    // The data is followed by numECBytes zeros; after Encode, the last numECBytes entries are
    // returned as the EC bytes, narrowed to bytes.
    toEncode.resize(dataBytes.size() + static_cast<std::size_t>(numECBytes), 0);
    encoder.Encode(toEncode, numECBytes);
    return TByteArray(toEncode.end() - numECBytes, toEncode.end());
}

void TEncoder::InterleaveBlocks(const TBitArray& bits, int totalBytes, int dataBytes, int numBlocks,
                                TBitArray& result) {
    // The padded stream must fill exactly dataBytes; otherwise nothing is interleaved.
    if (bits.GetSizeInBytes() != dataBytes) {
        m_encoderError = true;
        return;
    }
    std::vector<TBlockPair> blocks;
    blocks.reserve(static_cast<std::size_t>(numBlocks));
    int dataOffset = 0;
    std::size_t maxDataBytes = 0;
    std::size_t maxECBytes = 0;
    for (int block = 0; block < numBlocks; ++block) {
        int dataInBlock = 0;
        int ecInBlock = 0;
        BlockSizes(totalBytes, dataBytes, numBlocks, block, dataInBlock, ecInBlock);
        TByteArray data(static_cast<std::size_t>(dataInBlock));
        // Blocks take consecutive byte ranges of the stream, in block order.
        bits.ToBytes(8 * dataOffset, data, 0, dataInBlock);
        TByteArray ec = ComputeECBytes(data, ecInBlock);
        maxDataBytes = std::max(maxDataBytes, data.size());
        maxECBytes = std::max(maxECBytes, ec.size());
        blocks.emplace_back(std::move(data), std::move(ec));
        dataOffset += dataInBlock;
    }
    // Catches block sizes that do not add up to dataBytes.
    if (dataOffset != dataBytes) {
        m_encoderError = true;
        return;
    }
    result.Reserve(8 * totalBytes);
    // Takes byte i of every block in block order, then byte i + 1, skipping blocks that have run
    // out. With blocks of 15, 15, 16 and 16, the sixteenth round takes bytes only from the last
    // two. EC bytes follow in the same way.
    for (std::size_t i = 0; i < maxDataBytes; ++i) {
        for (const TBlockPair& block : blocks) {
            if (i < block.GetDataBytes().size()) {
                result.AppendBits(block.GetDataBytes()[i], 8);
            }
        }
    }
    for (std::size_t i = 0; i < maxECBytes; ++i) {
        for (const TBlockPair& block : blocks) {
            if (i < block.GetErrorCorrectionBytes().size()) {
                result.AppendBits(block.GetErrorCorrectionBytes()[i], 8);
            }
        }
    }
    if (result.GetSizeInBytes() != totalBytes) {
        m_encoderError = true;
    }
}

int TEncoder::SelectMaskPattern(const TMaskScorer& scorer, const TErrorCorrectionLevel& ecLevel) {
    // The format words of the four level codes, worked out once.
    static const std::array<std::array<int, 8>, 4> FormatWords = [] {
        std::array<std::array<int, 8>, 4> words{};
        for (int bits = 0; bits < 4; ++bits) {
            for (int mask = 0; mask < 8; ++mask) {
                words[static_cast<std::size_t>(bits)][static_cast<std::size_t>(mask)] =
                    TMatrixUtil::FormatInfoWord(TErrorCorrectionLevel(bits), mask);
            }
        }
        return words;
    }();
    // The level's bits index the table; & 3 keeps the index within the four rows.
    const auto& formatWords = FormatWords[static_cast<std::size_t>(ecLevel.Bits() & 3)];
    int bestPenalty = INT_MAX;
    int chosen = -1;
    // The strict < keeps the first of equal penalties, so the lowest mask number wins ties.
    for (int mask = 0; mask < 8; ++mask) {
        const int penalty = scorer.Penalty(mask, formatWords[static_cast<std::size_t>(mask)]);
        if (penalty < bestPenalty) {
            bestPenalty = penalty;
            chosen = mask;
        }
    }
    return chosen;
}

int TEncoder::SelectMaskPattern(const TBitArray& bits, const TErrorCorrectionLevel& ecLevel,
                                int version) {
    // Builds a scorer for this one call, while EncodeText uses one scorer for both the choice and
    // the rendering.
    return SelectMaskPattern(TMaskScorer(SymbolTemplate(version), bits), ecLevel);
}

std::optional<TVersion> TEncoder::PrepareSegment(const std::u16string& text, int encodingOption,
                                                 const TErrorCorrectionLevel& ecLevel,
                                                 TSegment& segment) {
    // The option is copied into the segment so that SelectMode can rewrite it there.
    segment.option = encodingOption;
    segment.mode = SelectMode(text, segment.option);
    segment.filtered = FilterForMode(text, segment.mode, segment.option);
    // The limit applies to the filtered text, after characters have been dropped.
    if (segment.filtered.size() > MaxEncodableCodeUnits) {
        m_encoderError = true;
        return std::nullopt;
    }
    WriteSegmentData(segment.filtered, segment.mode, segment.option, segment.dataBits);

    // Two passes: the width of the count field depends on the version it helps to choose.
    const int payloadBits = ModeIndicatorWidth + segment.dataBits.GetSize();
    // A failure in the first pass returns at once; the second pass's result is returned as is,
    // with the error set when it is empty.
    const std::optional<TVersion> provisional = TVersion::ChooseVersion(
        CharacterCountBits(segment.mode, *TVersion::GetVersionForNumber(1)) + payloadBits, ecLevel);
    if (!provisional) {
        m_encoderError = true;
        return std::nullopt;
    }
    std::optional<TVersion> version = TVersion::ChooseVersion(
        CharacterCountBits(segment.mode, *provisional) + payloadBits, ecLevel);
    if (!version) {
        m_encoderError = true;
    }
    return version;
}

void TEncoder::EncodeText(const std::u16string& text, int encodingOption,
                          const TErrorCorrectionLevel& ecLevel, TQRCode& qrCode) {
    TSegment segment;
    const std::optional<TVersion> version = PrepareSegment(text, encodingOption, ecLevel, segment);
    if (!version) {
        return;
    }
    const TMode mode = segment.mode;
    const TBitArray& dataBits = segment.dataBits;
    TBitArray header;
    header.AppendBits(ModeIndicatorBits(mode), ModeIndicatorWidth);

    // Starts from the 4 indicator bits and reserves room for the whole codeword capacity.
    TBitArray headerAndData(header);
    headerAndData.Reserve(8 * version->GetTotalCodewords());
    // Byte mode counts bytes after conversion, not characters; the other modes count filtered
    // characters.
    const int count = mode == TMode::qmByte ? dataBits.GetSizeInBytes()
                                            : static_cast<int>(segment.filtered.size());
    WriteCharacterCount(count, mode, *version, headerAndData);
    headerAndData.AppendBitArray(dataBits);

    const TECBlocks& ecBlocks = version->GetECBlocksForLevel(ecLevel);
    const int totalBytes = version->GetTotalCodewords();
    // Data capacity is the total codewords minus all EC codewords of the level.
    const int dataBytes = totalBytes - ecBlocks.GetTotalECCodewords();
    PadToCapacity(dataBytes, headerAndData);
    TBitArray finalBits;
    InterleaveBlocks(headerAndData, totalBytes, dataBytes, ecBlocks.GetNumBlocks(), finalBits);

    // Reached even when a step above has set the error; the symbol is filled in anyway.
    qrCode.SetECLevel(ecLevel);
    qrCode.SetMode(mode);
    qrCode.SetVersion(version->VersionNumber());

    // The matrix is built once, unmasked, as bit planes; each mask is scored on those and the
    // winner rendered. The result is the matrix the builder gives for that mask.
    const TMaskScorer scorer(SymbolTemplate(qrCode.Version()), finalBits);
    // Data longer than the template's placement order leaves bits unplaced; this sets the error,
    // but rendering goes on.
    if (!scorer.AllBitsPlaced()) {
        m_encoderError = true;
    }
    const int mask = SelectMaskPattern(scorer, ecLevel);
    qrCode.SetMaskPattern(mask);
    const int dimension = version->GetDimensionForVersion();
    auto matrix = std::make_unique<TByteMatrix>(dimension, dimension);
    // Renders with the same mask and format word that were scored, so the matrix is the one whose
    // penalty won.
    scorer.Render(mask, TMatrixUtil::FormatInfoWord(ecLevel, mask), *matrix);
    qrCode.SetMatrix(std::move(matrix));
}

} // namespace jurix
