/*
 * Checks the QR encoder from text down to codewords: the chosen mode and byte option, the exact
 * bits of each segment, padding, block sizes and interleaving, and the largest text each mode
 * holds. Most cases encode through the shared Encode helper, which always uses level 1, and then
 * read the codewords back out of the finished matrix with ReadCodewords. Others call single
 * encoder steps such as PadToCapacity or BlockSizes on a bare TEncoder and then read its
 * EncoderError flag.
 */
#include "SymbolTestSupport.h"

#include "qrcode/Encoder.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace jurix {
namespace {

using testing::Encode;
using testing::ReadCodewords;

// Gives a brace list the vector type, so EXPECT_EQ can compare it against the int vectors
// ReadCodewords returns.
std::vector<int> Bytes(std::initializer_list<int> bytes) {
    return bytes;
}

// The data codewords of a single-block symbol: its first codewords in reading order.
std::vector<int> DataCodewords(const TQRCode& symbol) {
    const TVersion version = *TVersion::GetVersionForNumber(symbol.Version());
    // The data count is the total less the error correction codewords. For version 1 at level 1
    // that is 26 - 7 = 19, which matches the 19 data and 7 error correction bytes expected in
    // NumericTextInVersionOne.
    const int data = version.GetTotalCodewords() -
                     version.GetECBlocksForLevel(*symbol.ECLevel()).GetTotalECCodewords();
    const std::vector<int> all = ReadCodewords(symbol);
    return {all.begin(), all.begin() + data};
}

// Reads count bits from position from, most significant first; the caller keeps from + count
// within the array.
int BitsToInt(const TBitArray& bits, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        value = (value << 1) | (bits.Get(i) ? 1 : 0);
    }
    return value;
}

TEST(Encoder, NumericTextInVersionOne) {
    const TQRCode symbol = Encode(u"01234567", qrAuto);
    EXPECT_EQ(symbol.Mode(), TMode::qmNumeric);
    EXPECT_EQ(symbol.Version(), 1);
    // All 26 codewords are read back from the matrix. The last seven equal the error correction
    // bytes that ReedSolomonTest expects for the first nineteen.
    EXPECT_EQ(ReadCodewords(symbol), Bytes({0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC,
                                            0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11,
                                            0xEC, 0x53, 0x55, 0x97, 0x67, 0x10, 0x05, 0x84}));
}

TEST(Encoder, AlphanumericPairs) {
    TBitArray bits;
    TEncoder encoder;
    // Each pair packs as first * 45 + second in 11 bits, and a last odd character takes 6 bits.
    // Here A=10 and C=12 give 462, then - =41 and 4 give 1849, then 2 alone: 11 + 11 + 6 = 28
    // bits.
    encoder.WriteSegmentData(u"AC-42", TMode::qmAlphanumeric, qrAlphanumeric, bits);
    ASSERT_EQ(bits.GetSize(), 28);
    EXPECT_EQ(BitsToInt(bits, 0, 11), 10 * 45 + 12);
    EXPECT_EQ(BitsToInt(bits, 11, 11), 41 * 45 + 4);
    EXPECT_EQ(BitsToInt(bits, 22, 6), 2);

    const TQRCode symbol = Encode(u"AC-42", qrAuto);
    EXPECT_EQ(symbol.Mode(), TMode::qmAlphanumeric);
    // Mode 0010, count 5 in 9 bits, then the data bits.
    const std::vector<int> data = DataCodewords(symbol);
    EXPECT_EQ(data[0], 0x20);
    // The second codeword holds the count's last five bits 00101, then the top three bits 001 of
    // 462 (00111001110), giving 00101001 = 0x29.
    EXPECT_EQ(data[1], 0x29);
}

struct ByteCase {
    std::u16string text;
    int option;
    int expectedOption; // after the mode choice
    std::vector<int> bytes;
};

TEST(Encoder, ByteModeOptions) {
    // Under qrUTF8NoBOM the expected bytes start with EF BB BF, and under qrUTF8BOM they do not.
    // The auto choice keeps ISO 8859-1 when every character fits it and otherwise takes
    // qrUTF8NoBOM. A lone surrogate becomes the UTF-8 replacement character, and a surrogate pair
    // becomes one four-byte sequence.
    const std::vector<ByteCase> cases = {
        {u"Grüße", qrAuto, qrISO88591, {0x47, 0x72, 0xFC, 0xDF, 0x65}},
        {u"Grüße",
         qrUTF8NoBOM,
         qrUTF8NoBOM,
         {0xEF, 0xBB, 0xBF, 0x47, 0x72, 0xC3, 0xBC, 0xC3, 0x9F, 0x65}},
        {u"Grüße", qrUTF8BOM, qrUTF8BOM, {0x47, 0x72, 0xC3, 0xBC, 0xC3, 0x9F, 0x65}},
        {u"5€", qrAuto, qrUTF8NoBOM, {0xEF, 0xBB, 0xBF, 0x35, 0xE2, 0x82, 0xAC}},
        {u"5€", qrISO88591, qrISO88591, {0x35}},
        {u"", qrAuto, qrUTF8NoBOM, {0xEF, 0xBB, 0xBF}},
        {u"a\xD800"
         u"b",
         qrUTF8BOM,
         qrUTF8BOM,
         {0x61, 0xEF, 0xBF, 0xBD, 0x62}},
        {u"\xD83D\xDE00", qrUTF8BOM, qrUTF8BOM, {0xF0, 0x9F, 0x98, 0x80}},
    };
    for (const ByteCase& c : cases) {
        int option = c.option;
        EXPECT_EQ(TEncoder::SelectMode(c.text, option), TMode::qmByte);
        EXPECT_EQ(option, c.expectedOption);

        const TQRCode symbol = Encode(c.text, c.option);
        ASSERT_NE(symbol.Matrix(), nullptr);
        const std::vector<int> data = DataCodewords(symbol);
        // Mode 0100 and an 8-bit count, then the bytes: each byte straddles two codewords.
        EXPECT_EQ(data[0] >> 4, 4);
        EXPECT_EQ(((data[0] & 0x0F) << 4) | (data[1] >> 4), static_cast<int>(c.bytes.size()));
        std::vector<int> payload;
        for (std::size_t i = 0; i < c.bytes.size(); ++i) {
            // The 4-bit mode shifts every later byte by half a codeword. Payload byte i is
            // therefore the low nibble of codeword i + 1 joined to the high nibble of codeword i +
            // 2.
            payload.push_back(((data[i + 1] & 0x0F) << 4) | (data[i + 2] >> 4));
        }
        EXPECT_EQ(payload, c.bytes);
    }
}

TEST(Encoder, ModeChoiceAndFiltering) {
    struct Case {
        std::u16string text;
        int option;
        TMode mode;
        std::u16string filtered;
    };
    // A forced mode drops what it cannot hold rather than switching mode. Numeric keeps only
    // digits, alphanumeric drops lowercase letters, and ISO 8859-1 drops the euro sign, while
    // UTF-8 keeps it.
    const std::vector<Case> cases = {
        {u"0123", qrAuto, TMode::qmNumeric, u"0123"},
        {u"AB 12:$", qrAuto, TMode::qmAlphanumeric, u"AB 12:$"},
        {u"ab", qrAuto, TMode::qmByte, u"ab"},
        {u"12a3", qrNumeric, TMode::qmNumeric, u"123"},
        {u"a0b", qrAlphanumeric, TMode::qmAlphanumeric, u"0"},
        {u"x\u20ACy", qrISO88591, TMode::qmByte, u"xy"},
        {u"x\u20ACy", qrUTF8NoBOM, TMode::qmByte, u"x\u20ACy"},
    };
    for (const Case& c : cases) {
        int option = c.option;
        const TMode mode = TEncoder::SelectMode(c.text, option);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(TEncoder::FilterForMode(c.text, mode, option), c.filtered);
    }
    const TQRCode numeric = Encode(u"12a3", qrNumeric);
    // The count 0000000011 spans both codewords: four zero bits end 0x10, and 000011 plus the top
    // two bits 00 of 123 (0001111011) make 0x0C.
    EXPECT_EQ(DataCodewords(numeric)[0], 0x10); // 0001, then count 3 in 10 bits: 0000000011
    EXPECT_EQ(DataCodewords(numeric)[1], 0x0C);
}

TEST(Encoder, PaddingAlternatesEC11) {
    TEncoder encoder;
    TBitArray bits;
    bits.AppendBits(0xAB, 8);
    // After 0xAB comes a zero byte, and only then do the pad codewords start, with 0xEC first.
    encoder.PadToCapacity(5, bits);
    TByteArray bytes(5);
    bits.ToBytes(0, bytes, 0, 5);
    EXPECT_EQ(bytes, (TByteArray{0xAB, 0x00, 0xEC, 0x11, 0xEC}));
    EXPECT_FALSE(encoder.EncoderError());

    TBitArray tooLong;
    tooLong.AppendBits(0, 16);
    // Sixteen bits already exceed a one-byte capacity, so the encoder sets its error flag and
    // leaves the bits as they were.
    encoder.PadToCapacity(1, tooLong);
    EXPECT_TRUE(encoder.EncoderError());
    EXPECT_EQ(tooLong.GetSize(), 16);
}

TEST(Encoder, LabelSizedPayloadsLandOnVersionsFourToSix) {
    const std::vector<std::pair<int, int>> cases = {{75, 4},  {76, 5},  {103, 5},
                                                    {104, 6}, {131, 6}, {132, 7}};
    for (const auto& [utf8Bytes, version] : cases) {
        std::u16string text = u"KAMPFRICHTER;3;Müller;";
        // The text is measured in UTF-8 bytes, not in UTF-16 units, because ü takes two bytes.
        // Filling with x then hits each target length exactly. With the three leading bytes
        // qrUTF8NoBOM adds, each version step comes one byte after the longest text the smaller
        // version still holds.
        while (toUtf8(text).size() < static_cast<std::size_t>(utf8Bytes)) {
            text += u'x';
        }
        EXPECT_EQ(Encode(text, qrUTF8NoBOM).Version(), version) << utf8Bytes << " bytes";
    }
}

TEST(Encoder, InterleavesTheBlocksOfVersionSix) {
    TEncoder encoder;
    TBitArray data;
    for (int i = 0; i < 136; ++i) {
        data.AppendBits(i, 8);
    }
    TBitArray result;
    // Splitting 172 codewords, 136 of them data, into 2 blocks gives 68 data and 18 error
    // correction codewords per block. The data bytes come first and alternate between the blocks,
    // so byte 2i is i and byte 2i + 1 is 68 + i.
    encoder.InterleaveBlocks(data, 172, 136, 2, result);
    ASSERT_FALSE(encoder.EncoderError());
    ASSERT_EQ(result.GetSizeInBytes(), 172);
    TByteArray bytes(172);
    result.ToBytes(0, bytes, 0, 172);
    for (int i = 0; i < 68; ++i) {
        EXPECT_EQ(bytes[static_cast<std::size_t>(2 * i)], i);
        EXPECT_EQ(bytes[static_cast<std::size_t>(2 * i + 1)], 68 + i);
    }
    const TByteArray block0(bytes.begin(), bytes.begin() + 68);
    TByteArray firstBlock;
    for (int i = 0; i < 68; ++i) {
        firstBlock.push_back(static_cast<std::uint8_t>(i));
    }
    const TByteArray ec0 = TEncoder::ComputeECBytes(firstBlock, 18);
    for (int i = 0; i < 18; ++i) {
        // The error correction bytes follow the 136 data bytes and alternate in the same way, so
        // block 0's bytes sit at even offsets.
        EXPECT_EQ(bytes[static_cast<std::size_t>(136 + 2 * i)], ec0[static_cast<std::size_t>(i)]);
    }
}

TEST(Encoder, BlockSizesFollowFromTheTotals) {
    TEncoder encoder;
    int data = 0;
    int ec = 0;
    // Version 5 at level Q: 134 codewords, 62 data, 4 blocks of 15, 15, 16, 16.
    const std::vector<int> expected = {15, 15, 16, 16};
    for (int block = 0; block < 4; ++block) {
        // The 72 error correction codewords split evenly to 18 per block. 62 data over 4 blocks is
        // 15 with 2 left over, and these go one each to the last two blocks.
        encoder.BlockSizes(134, 62, 4, block, data, ec);
        EXPECT_EQ(data, expected[static_cast<std::size_t>(block)]);
        EXPECT_EQ(ec, 18);
    }
    EXPECT_FALSE(encoder.EncoderError());
    // Block index 4 lies past the last of 4 blocks, so it sets the error flag.
    encoder.BlockSizes(134, 62, 4, 4, data, ec);
    EXPECT_TRUE(encoder.EncoderError());
}

TEST(Encoder, LongestTextsThatFit) {
    struct Case {
        char16_t fill;
        int option;
        std::size_t length; // longest that fits
    };
    // These are the version 40 limits at level 1: 7089 digits, 4296 alphanumerics and 2953 bytes.
    // Auto mode and qrUTF8BOM write z as one byte with no prefix, while qrUTF8NoBOM adds three
    // bytes and so holds 2950.
    const std::vector<Case> cases = {
        {u'7', qrAuto, 7089},      {u'Z', qrAuto, 4296},    {u'z', qrAuto, 2953},
        {u'z', qrUTF8NoBOM, 2950}, {u'z', qrUTF8BOM, 2953},
    };
    for (const Case& c : cases) {
        const TQRCode fits = Encode(std::u16string(c.length, c.fill), c.option);
        ASSERT_NE(fits.Matrix(), nullptr) << c.length;
        EXPECT_EQ(fits.Version(), 40);
        const TQRCode tooLong = Encode(std::u16string(c.length + 1, c.fill), c.option);
        EXPECT_EQ(tooLong.Matrix(), nullptr) << c.length + 1;
    }
}

TEST(Encoder, CountFieldWidensAcrossTheVersionBands) {
    // 9 and 10 differ in the width of the byte count (8 against 16 bits).
    for (int length = 200; length < 300; ++length) {
        TEncoder encoder;
        const TQRCode symbol = [&] {
            TQRCode s;
            encoder.EncodeText(std::u16string(static_cast<std::size_t>(length), u'a'), qrAuto,
                               TErrorCorrectionLevel(1), s);
            return s;
        }();
        ASSERT_NE(symbol.Matrix(), nullptr);
        EXPECT_FALSE(encoder.EncoderError()) << length;
    }
}

TEST(Encoder, AnyTextGivesASymbolOrNoneWithoutFailing) {
    std::mt19937 random(42);
    for (int round = 0; round < 300; ++round) {
        // Every third round uses ASCII only. The other rounds use any UTF-16 unit, lone surrogates
        // included. At most 399 units of at most three UTF-8 bytes each still fit version 40, so
        // every text must give a symbol.
        std::u16string text(random() % 400, u' ');
        for (char16_t& c : text) {
            c = static_cast<char16_t>(random() % (round % 3 == 0 ? 0x80 : 0x10000));
        }
        TEncoder encoder;
        TQRCode symbol;
        encoder.EncodeText(text, static_cast<int>(random() % 6), TErrorCorrectionLevel(1), symbol);
        ASSERT_NE(symbol.Matrix(), nullptr);
        EXPECT_FALSE(encoder.EncoderError());
    }
    TEncoder encoder;
    TQRCode symbol;
    // 100000 copies of ä are 200000 UTF-8 bytes, well past any capacity, so no matrix is built.
    encoder.EncodeText(std::u16string(100000, u'\u00E4'), qrUTF8NoBOM, TErrorCorrectionLevel(1),
                       symbol);
    EXPECT_EQ(symbol.Matrix(), nullptr);
}

} // namespace
} // namespace jurix
