/*
 * Tests TBitArray, which appends bits most significant first into words. It reports its size in
 * bits, bytes and words, packs bits into bytes and XORs arrays of equal word count. It also tests
 * TByteMatrix, whose cells start at 0, can be cleared to Empty (-1) and are read as Get(x, y) or
 * Row(y)[x].
 */
#include "qrcode/BitArray.h"
#include "qrcode/ByteMatrix.h"

#include <gtest/gtest.h>

#include <random>

namespace jurix {
namespace {

// Builds an array from a list of 0s and 1s, first element first.
TBitArray BitsOf(std::initializer_list<int> bits) {
    TBitArray array;
    for (const int bit : bits) {
        array.AppendBit(bit != 0);
    }
    return array;
}

TEST(BitArray, AppendBitsWritesMostSignificantFirst) {
    TBitArray bits;
    // 5 in three bits is 101, written from the highest bit down.
    bits.AppendBits(5, 3);
    ASSERT_EQ(bits.GetSize(), 3);
    EXPECT_TRUE(bits.Get(0));
    EXPECT_FALSE(bits.Get(1));
    EXPECT_TRUE(bits.Get(2));

    bits.AppendBits(0x7FFF, 0); // nothing
    EXPECT_EQ(bits.GetSize(), 3);
}

TEST(BitArray, SizeInBytesRoundsUp) {
    TBitArray bits;
    EXPECT_EQ(bits.GetSizeInBytes(), 0);
    bits.AppendBit(true);
    EXPECT_EQ(bits.GetSizeInBytes(), 1);
    bits.AppendBits(0, 7);
    EXPECT_EQ(bits.GetSizeInBytes(), 1);
    bits.AppendBit(false);
    EXPECT_EQ(bits.GetSizeInBytes(), 2);
}

TEST(BitArray, ToBytesReadsBitsBeyondTheSizeAsZero) {
    const TBitArray bits = BitsOf({1, 0, 1, 1});
    TByteArray bytes(3, 0xAA);
    // Starting at bit 0, one byte is written at index 1: 1011 padded with zeros is 0xB0, and the
    // bytes around it keep 0xAA.
    bits.ToBytes(0, bytes, 1, 1);
    EXPECT_EQ(bytes, (TByteArray{0xAA, 0xB0, 0xAA}));
}

TEST(BitArray, GrowsAcrossWordsAndAppendsOtherArrays) {
    TBitArray first;
    for (int i = 0; i < 70; ++i) {
        first.AppendBit(i % 3 == 0);
    }
    TBitArray combined = BitsOf({1, 1});
    combined.AppendBitArray(first);
    ASSERT_EQ(combined.GetSize(), 72);
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(combined.Get(i + 2), i % 3 == 0) << i;
    }
    EXPECT_EQ(first.GetSize(), 70); // the source is unchanged
    // 72 bits take three words; words of 64 bits would need only two.
    EXPECT_EQ(combined.GetWordCount(), 3);
}

// Word-wise appends against a plain list of bits.
TEST(BitArray, AppendsMatchAPlainListOfBits) {
    // A fixed seed makes the random appends the same on every run.
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        TBitArray bits;
        std::vector<bool> model;
        for (int step = 0; step < 40; ++step) {
            const int kind = static_cast<int>(random() % 3);
            if (kind == 0) {
                const bool bit = random() % 2 == 1;
                bits.AppendBit(bit);
                model.push_back(bit);
            } else if (kind == 1) {
                const int numBits = static_cast<int>(random() % 17);
                const int value = static_cast<int>(random() & 0xFFFF);
                bits.AppendBits(value, numBits);
                // The model takes the bits of value from numBits - 1 down to 0, the order
                // AppendBits must keep.
                for (int b = numBits - 1; b >= 0; --b) {
                    model.push_back(((value >> b) & 1) != 0);
                }
            } else {
                TBitArray other;
                const int count = static_cast<int>(random() % 70);
                for (int i = 0; i < count; ++i) {
                    const bool bit = random() % 2 == 1;
                    other.AppendBit(bit);
                    model.push_back(bit);
                }
                bits.AppendBitArray(other);
            }
        }
        ASSERT_EQ(bits.GetSize(), static_cast<int>(model.size()));
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(bits.Get(static_cast<int>(i)), model[i]) << i;
        }
        TByteArray bytes(static_cast<std::size_t>(bits.GetSizeInBytes()));
        bits.ToBytes(0, bytes, 0, bits.GetSizeInBytes());
        for (std::size_t i = 0; i < model.size(); ++i) {
            // Bit i sits in byte i / 8, most significant bit first.
            EXPECT_EQ(((bytes[i / 8] >> (7 - i % 8)) & 1) != 0, model[i]);
        }
    }
}

TEST(BitArray, XorCombinesArraysOfTheSameWordCountOnly) {
    TBitArray pieces;
    pieces.AppendBits(0x15, 5);
    pieces.AppendBits(0x2AA, 10);
    TBitArray whole;
    whole.AppendBits(0x5412, 15);
    ASSERT_EQ(pieces.GetWordCount(), 1);
    ASSERT_EQ(whole.GetWordCount(), 1);

    // Both arrays hold one word, so the XOR applies bit by bit.
    pieces.XorOperation(whole);
    int value = 0;
    for (int i = 0; i < 15; ++i) {
        value = (value << 1) | (pieces.Get(i) ? 1 : 0);
    }
    EXPECT_EQ(value, ((0x15 << 10) | 0x2AA) ^ 0x5412);

    TBitArray longer;
    longer.AppendBits(0, 16);
    longer.AppendBits(0, 16);
    longer.AppendBit(true);
    // longer needs two words, so XOR with it leaves the array unchanged.
    TBitArray unchanged = whole;
    unchanged.XorOperation(longer);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(unchanged.Get(i), whole.Get(i));
    }
}

TEST(ByteMatrix, StartsLightAndReportsEmptyCellsAsMinusOne) {
    TByteMatrix matrix(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(matrix.Get(x, y), 0);
        }
    }
    matrix.Clear(TByteMatrix::Empty);
    EXPECT_EQ(matrix.Get(2, 1), -1);
    matrix.SetBoolean(2, 1, true);
    // Only the low byte of 0x100 is stored, so the cell reads as 0.
    matrix.SetInteger(0, 1, 0x100);
    EXPECT_EQ(matrix.Get(2, 1), 1);
    EXPECT_EQ(matrix.Get(0, 1), 0);
    EXPECT_EQ(matrix.Row(1)[2], 1); // column x of row y
}

} // namespace
} // namespace jurix
