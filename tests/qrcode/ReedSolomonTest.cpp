/*
 * Checks the GF(256) arithmetic, polynomial normalisation and the Reed-Solomon encoder that
 * produces the error correction codewords. The field is created by
 * TGenericGF::CreateQRCodeField256. Polynomials built over one field instance refuse to mix with
 * another. The encoder's results are checked against fixed vectors and against long division by
 * the generator polynomial.
 */
#include "qrcode/Encoder.h"
#include "qrcode/GenericGF.h"
#include "qrcode/ReedSolomonEncoder.h"

#include <gtest/gtest.h>

#include <random>

namespace jurix {
namespace {

TEST(GenericGF, TablesAndArithmetic) {
    const auto field = TGenericGF::CreateQRCodeField256();
    EXPECT_EQ(field->Exp(0), 1);
    // The field reduces by x^8 + x^4 + x^3 + x^2 + 1, so alpha^8 wraps to x^4 + x^3 + x^2 + 1 =
    // 0x1D.
    EXPECT_EQ(field->Exp(8), 0x1D);
    // The nonzero elements form a group of order 255, so alpha^255 returns to 1.
    EXPECT_EQ(field->Exp(255), 1);
    // Zero has no inverse, and this code returns 0 for it.
    EXPECT_EQ(field->Inverse(0), 0);
    EXPECT_EQ(field->Inverse(1), 1);
    for (int a = 0; a < 256; ++a) {
        EXPECT_EQ(field->Multiply(a, 0), 0);
        EXPECT_EQ(field->Multiply(0, a), 0);
        if (a > 0) {
            EXPECT_EQ(field->Multiply(a, field->Inverse(a)), 1) << a;
        }
    }
}

TEST(GenericGFPoly, StripsLeadingZeros) {
    const auto field = TGenericGF::CreateQRCodeField256();
    const TGenericGFPoly poly(*field, {0, 0, 5, 1});
    // Coefficients are stored highest degree first. Stripping the leading zeros leaves {5, 1}, and
    // GetCoefficient(0) reads the constant term 1.
    EXPECT_EQ(poly.GetDegree(), 1);
    EXPECT_EQ(poly.Coefficients(), (TIntegerArray{5, 1}));
    EXPECT_EQ(poly.GetCoefficient(0), 1);

    const TGenericGFPoly zero(*field, {0, 0, 0});
    EXPECT_TRUE(zero.IsZero());
    // An all-zero input keeps a single zero coefficient rather than an empty array.
    EXPECT_EQ(zero.Coefficients(), (TIntegerArray{0}));
}

TEST(GenericGFPoly, OperationsAcrossFieldsGiveNothing) {
    const auto field = TGenericGF::CreateQRCodeField256();
    const auto other = TGenericGF::CreateQRCodeField256();
    const TGenericGFPoly a(*field, {1, 2});
    const TGenericGFPoly b(*other, {3});
    // The two fields are built alike but are separate objects, so every operation between them
    // gives no result. Dividing by the zero polynomial or using a negative degree also gives none.
    EXPECT_FALSE(a.AddOrSubtract(b));
    EXPECT_FALSE(a.Multiply(b));
    EXPECT_TRUE(a.Divide(b).empty());
    EXPECT_TRUE(a.Divide(field->GetZero()).empty());
    EXPECT_FALSE(a.MultiplyByMonomial(-1, 1));
    EXPECT_FALSE(field->BuildMonomial(-1, 1));
}

TEST(ReedSolomon, GeneratorOfDegreeSeven) {
    const auto field = TGenericGF::CreateQRCodeField256();
    TReedSolomonEncoder encoder(*field);
    TIntegerArray expected;
    // The expected coefficients are powers of alpha, highest degree first, with the leading
    // coefficient alpha^0 = 1.
    for (const int exponent : {0, 87, 229, 146, 149, 238, 102, 21}) {
        expected.push_back(field->Exp(exponent));
    }
    EXPECT_EQ(encoder.BuildGenerator(7).Coefficients(), expected);
}

struct EncodeCase {
    TIntegerArray data;
    int ecBytes;
    TIntegerArray expectedEC;
};

TEST(ReedSolomon, ErrorCorrectionCodewords) {
    // The second case is the 19 data codewords of the version 1 symbol in EncoderTest, and its 7
    // bytes match that symbol's tail. All-zero data gives all-zero error correction bytes.
    const std::vector<EncodeCase> cases = {
        {{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
          0x11},
         10,
         {0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}},
        {{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
          0x11, 0xEC, 0x11, 0xEC},
         7,
         {0x53, 0x55, 0x97, 0x67, 0x10, 0x05, 0x84}},
        {TIntegerArray(12, 0), 8, TIntegerArray(8, 0)},
    };
    const auto field = TGenericGF::CreateQRCodeField256();
    for (const EncodeCase& c : cases) {
        TReedSolomonEncoder encoder(*field);
        TIntegerArray block = c.data;
        // The 0x77 placeholders show that Encode overwrites the last ecBytes entries and leaves
        // the data in front untouched.
        block.resize(c.data.size() + static_cast<std::size_t>(c.ecBytes), 0x77);
        encoder.Encode(block, c.ecBytes);
        EXPECT_EQ(TIntegerArray(block.begin(), block.begin() + static_cast<long>(c.data.size())),
                  c.data);
        EXPECT_EQ(TIntegerArray(block.end() - c.ecBytes, block.end()), c.expectedEC);
    }
}

TEST(ReedSolomon, NothingToEncodeLeavesTheArray) {
    const auto field = TGenericGF::CreateQRCodeField256();
    TReedSolomonEncoder encoder(*field);
    TIntegerArray block = {1, 2, 3};
    encoder.Encode(block, 0);
    // An ecBytes of 3 leaves no data in a 3-entry array, and 5 exceeds its size; like 0, both
    // leave it unchanged.
    encoder.Encode(block, 3);
    encoder.Encode(block, 5);
    EXPECT_EQ(block, (TIntegerArray{1, 2, 3}));
}

// The shift-register encoder must give the remainder of the polynomial division.
TEST(ReedSolomon, MatchesPolynomialDivision) {
    const auto field = TGenericGF::CreateQRCodeField256();
    TReedSolomonEncoder encoder(*field);
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int dataBytes = 1 + static_cast<int>(random() % 120);
        const int ecBytes = 1 + static_cast<int>(random() % 30);
        TIntegerArray data(static_cast<std::size_t>(dataBytes));
        for (int& d : data) {
            // About a quarter of the bytes are forced to zero, which also gives leading zeros that
            // the polynomial strips.
            d = random() % 4 == 0 ? 0 : static_cast<int>(random() % 256);
        }
        // Shifting the data up by ecBytes degrees and dividing by the generator leaves the
        // remainder, which Divide returns at index 1.
        const TGenericGFPoly info = *TGenericGFPoly(*field, data).MultiplyByMonomial(ecBytes, 1);
        const TIntegerArray remainder =
            info.Divide(encoder.BuildGenerator(ecBytes))[1].Coefficients();
        TIntegerArray expected(static_cast<std::size_t>(ecBytes), 0);
        // The stripped remainder may be shorter than ecBytes, so it is right-aligned into a
        // zero-filled array to match the encoder's fixed-length output.
        std::copy(remainder.begin(), remainder.end(),
                  expected.end() - static_cast<long>(remainder.size()));

        TByteArray bytes(data.begin(), data.end());
        const TByteArray ec = TEncoder::ComputeECBytes(bytes, ecBytes);
        EXPECT_EQ(TIntegerArray(ec.begin(), ec.end()), expected) << "round " << round;
    }
}

} // namespace
} // namespace jurix
