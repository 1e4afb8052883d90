/*
 * Checks TQRCodeGenerator, which keeps a text, an encoding option and a quiet zone width, and
 * encodes again whenever one of them changes to a new value. The finished symbol is exposed as a
 * grid of Rows by Columns that includes the quiet zone on every side, and IsBlack reports light
 * for any cell outside it. It also checks the free functions EncodeToModuleGrid and
 * FittingVersion, which must agree on when a text fits.
 */
#include "qrcode/QRCodeGenerator.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(QRCodeGenerator, NewGeneratorHoldsNothing) {
    TQRCodeGenerator generator;
    EXPECT_EQ(generator.Rows(), 0);
    EXPECT_EQ(generator.Columns(), 0);
    EXPECT_EQ(generator.Encoding(), qrAuto);
    EXPECT_EQ(generator.QuietZone(), 4);
    // Row -1 and rows of the still empty grid all report light instead of failing.
    for (int r = -1; r <= 1; ++r) {
        EXPECT_FALSE(generator.IsBlack(r, 0));
    }
    generator.SetData(u""); // equal to the stored text: nothing is encoded
    EXPECT_EQ(generator.Rows(), 0);
}

TEST(QRCodeGenerator, EveryChangedSettingEncodesAgain) {
    TQRCodeGenerator generator;
    generator.SetEncoding(qrUTF8BOM); // encodes the empty text
    // The empty text gives a 21-module version 1 symbol. Adding a quiet zone of 4 on each side
    // makes 21 + 8 = 29.
    EXPECT_EQ(generator.Rows(), 29);
    EXPECT_EQ(generator.Columns(), 29);
    for (int i = 0; i < 29; ++i) {
        for (const int edge : {0, 3, 25, 28}) {
            // Rows and columns 0 and 3 lie in the leading quiet zone, and 25 and 28 lie in the
            // trailing one (21 + 4 = 25).
            EXPECT_FALSE(generator.IsBlack(edge, i));
            EXPECT_FALSE(generator.IsBlack(i, edge));
        }
    }
    // Cell (4, 4) is the first module after the quiet zone: the dark corner of the top-left
    // finder.
    EXPECT_TRUE(generator.IsBlack(4, 4));

    generator.SetQuietZone(0);
    // With no quiet zone the grid is the bare 21 modules, and row 21 is already outside it.
    EXPECT_EQ(generator.Rows(), 21);
    EXPECT_TRUE(generator.IsBlack(0, 0));
    EXPECT_FALSE(generator.IsBlack(21, 0));
    EXPECT_FALSE(generator.IsBlack(-1, 0));

    generator.SetData(std::u16string(50, u'x'));
    // Version 3 is 17 + 4 * 3 = 29 modules, so the size matches the earlier padded version 1 by
    // chance.
    EXPECT_EQ(generator.Rows(), 29); // version 3
}

TEST(QRCodeGenerator, QuietZoneOutsideItsRangeIsIgnored) {
    TQRCodeGenerator generator;
    generator.SetData(u"ABC");
    ASSERT_EQ(generator.Rows(), 29);
    for (const int value : {101, -1}) {
        // A value outside 0 to 100 is dropped: the width stays 4 and nothing is encoded again.
        generator.SetQuietZone(value);
        EXPECT_EQ(generator.QuietZone(), 4);
        EXPECT_EQ(generator.Rows(), 29);
    }
    generator.SetQuietZone(100);
    // 100 is still accepted, giving 21 + 2 * 100 = 221.
    EXPECT_EQ(generator.Rows(), 221);
}

// IsBlack is row first: the dark module lies in column 8, eight rows above the bottom.
TEST(QRCodeGenerator, IsBlackIsIndexedRowFirst) {
    TQRCodeGenerator generator;
    generator.SetQuietZone(0);
    generator.SetData(u"KAMPFRICHTER");
    const int n = generator.Rows();
    ASSERT_EQ(n, 21);
    // In a 21-module symbol the dark module is at row 13, column 8; a column-first IsBlack would
    // miss it.
    EXPECT_TRUE(generator.IsBlack(n - 8, 8));
    // Column 7 is the separator beside the top-left finder, row 7 the one below it.
    EXPECT_FALSE(generator.IsBlack(0, 7));
    EXPECT_TRUE(generator.IsBlack(7, 0) == false);
    EXPECT_FALSE(generator.IsBlack(n - 8, 7));
}

TEST(QRCodeGenerator, TextThatNoVersionHoldsGivesTheEmptyGrid) {
    TQRCodeGenerator generator;
    generator.SetData(std::u16string(3000, u'z'));
    // The 3000 bytes exceed version 40, so the symbol is empty and only the 4 + 4 quiet zone cells
    // remain, all light.
    EXPECT_EQ(generator.Rows(), 8);
    EXPECT_EQ(generator.Columns(), 8);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_FALSE(generator.IsBlack(r, c));
        }
    }
    EXPECT_TRUE(EncodeToModuleGrid(std::u16string(3000, u'z'), qrAuto).Empty());
}

TEST(QRCodeGenerator, LabelPayloadGivesVersionFour) {
    TQRCodeGenerator generator;
    generator.SetData(u"KAMPFRICHTER;3;Muster;Erika;SV Beispiel;654;321;WKR ST;W;#;");
    generator.SetEncoding(qrUTF8NoBOM);
    generator.SetQuietZone(0);
    // 33 modules without a quiet zone is version 4 (17 + 4 * 4).
    EXPECT_EQ(generator.Rows(), 33);
}

// The fit question must give the version the symbol gets, in every mode and at the very edge
// of the largest version, where the text stops fitting.
TEST(QRCodeGenerator, FittingVersionIsTheVersionTheSymbolGets) {
    const std::u16string label = u"KAMPFRICHTER;3;Müller;Jörg;SV Nord;654;321;WKR ST;M;#;";
    const std::pair<std::u16string, TQRCodeEncoding> cases[] = {
        {u"", qrAuto},
        {u"0123456789", qrNumeric},
        {std::u16string(7089, u'7'), qrAuto},
        {std::u16string(7090, u'7'), qrAuto},
        {std::u16string(4296, u'A'), qrAlphanumeric},
        {std::u16string(4297, u'A'), qrAlphanumeric},
        {label, qrUTF8NoBOM},
        {label + std::u16string(2900, u'x'), qrUTF8NoBOM},
        {std::u16string(2950, u'x'), qrUTF8NoBOM},
        {std::u16string(2951, u'x'), qrUTF8NoBOM},
        {std::u16string(2953, u'\u00e4'), qrISO88591},
        {std::u16string(2954, u'\u00e4'), qrISO88591},
    };
    for (const auto& [text, encoding] : cases) {
        const T2DBooleanArray grid = EncodeToModuleGrid(text, encoding);
        const std::optional<int> version = FittingVersion(text, encoding);
        if (grid.Empty()) {
            EXPECT_FALSE(version.has_value()) << text.size() << " characters";
        } else {
            // Without a quiet zone the grid is 17 + 4 * version modules wide, so this recovers the
            // version from the grid.
            EXPECT_EQ(version, (grid.Size() - 17) / 4) << text.size() << " characters";
        }
    }
    EXPECT_EQ(FittingVersion(std::u16string(2950, u'x'), qrUTF8NoBOM), 40);
    EXPECT_FALSE(FittingVersion(std::u16string(2951, u'x'), qrUTF8NoBOM).has_value());
}

} // namespace
} // namespace jurix
