/*
 * Tests how a table row becomes the text of its QR code and then a bitmap. qrPayload joins fixed
 * fields, the names, the club, the licence and club numbers, the qualifications marked "ja" and
 * the eleventh cell with ";". moduleBitmapOf encodes that text as one black or white pixel per
 * module with no quiet zone, or as an empty bitmap when no symbol fits. Outside Windows, a real
 * reader decodes the bitmap. A binary search finds where payloadFitsSymbol stops accepting, and
 * the test checks that the encoder agrees.
 */
#include "TempFolder.h"
#include "WrittenNames.h"

#include "labelcode/LabelCode.h"
#include "printing/ModuleBitmap.h"
#include "printing/PrintRun.h"
#include "printing/QrPayload.h"
#include "printing/RowChecks.h"
#include "qrcode/QRCodeGenerator.h"
#include "shared/Utf8.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace jurix {
namespace {

// Cell c of the list goes to index c + 1, matching 1-based column numbers. Index 0 and any column
// not given keep what newRow set.
TableRow rowOf(std::vector<std::u16string> cells) {
    TableRow row = newRow(1);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        row[c + 1] = cells[c];
    }
    return row;
}

const TableRow Muster = rowOf({u"Muster", u"Erika", u"SV Beispiel", u"321", u"654", u"ja", u"ja",
                               u"nein", u"nein", u"nein", u"W"});

TEST(QrPayload, ExampleOfTheLabels) {
    // Order in the code: family name, first name, club, then licence number 654 before club number
    // 321, the qualifications marked "ja", and the last cell.
    EXPECT_EQ(qrPayload(Muster), u"KAMPFRICHTER;3;Muster;Erika;SV Beispiel;654;321;WKR ST;W;#;");
}

// The code's fields are separated by ";" as well: one typed within a cell would move the licence
// number where the check-in looks for the club number. The print run writes it as ",".
TEST(QrPayload, ASemicolonWithinACellMovesNoFieldOfTheCode) {
    JudgeTable table;
    table.row(1) = rowOf({u"Muster", u"Erika", u"SV Blau;Weiß", u"321", u"654", u"ja", u"nein",
                          u"nein", u"nein", u"nein", u"W"});
    // prepareRows reports nothing for this row and rewrites the club's ";" as "," in the table,
    // which the payload then shows.
    ASSERT_FALSE(prepareRows(table, {}));
    EXPECT_EQ(qrPayload(table.row(1)),
              u"KAMPFRICHTER;3;Muster;Erika;SV Blau,Weiß;654;321;WKR;W;#;");
}

TEST(QrPayload, QualificationList) {
    struct Case {
        std::vector<std::u16string> qualifications;
        std::u16string list;
    };
    // Only lowercase "ja" counts, even inside a longer cell such as "naja" or "xja". The names
    // follow the five columns in order: WKR ST AW SCH FW.
    const Case cases[] = {
        {{u"ja", u"ja", u"ja", u"ja", u"ja"}, u"WKR ST AW SCH FW"},
        {{u"nein", u"nein", u"nein", u"nein", u"ja"}, u"FW"},
        {{u"Ja", u"JA", u"nein", u"nein", u"nein"}, u""},
        {{u"nein", u"naja", u"nein", u"xja", u"nein"}, u"ST SCH"},
        {{u"nein", u"nein", u"nein", u"nein", u"nein"}, u""},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> cells = {u"A", u"B", u"C", u"1", u"2"};
        cells.insert(cells.end(), c.qualifications.begin(), c.qualifications.end());
        cells.push_back(u"M");
        EXPECT_EQ(qualificationsOf(rowOf(cells)), c.list);
    }
    // With no qualification, the field is simply empty between the numbers and the last cell.
    EXPECT_EQ(qrPayload(rowOf({u"A", u"B", u"C", u"1", u"2", u"nein", u"nein", u"nein", u"nein",
                               u"nein", u"M"})),
              u"KAMPFRICHTER;3;A;B;C;2;1;;M;#;");
}

TEST(QrPayload, CellsGoInAsTheyStand) {
    // qrPayload itself changes nothing: the ";" in the club stays, and the empty numbers leave
    // empty fields.
    const TableRow row = rowOf({u"Gößling", u"Zoë", u"SV A;B", u"", u"", u"ja"});
    EXPECT_EQ(qrPayload(row), u"KAMPFRICHTER;3;Gößling;Zoë;SV A;B;;;WKR;M;#;");
}

// The payloads of the judges whose names hold letters beyond Windows-1252, one line each.
std::vector<std::string> writtenNamePayloads() {
    const std::string text =
        test::readBytes(std::string(JURIX_FIXTURES) + "/erwartet/namen_wie_geschrieben.payloads");
    std::vector<std::string> lines;
    // Splits at each '\n'; when the file ends with one, start reaches the size and no empty last
    // line is added.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(QrPayload, NamesGoInAsWritten) {
    const auto& rows = test::writtenNameRows();
    const std::vector<std::string> payloads = writtenNamePayloads();
    // One expected payload per row, in the same order.
    ASSERT_EQ(payloads.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(toUtf8(qrPayload(rowOf(rows[i]))), payloads[i]);
    }
}

TEST(ModuleBitmap, OnePixelPerModuleOfTheGenerator) {
    const ModuleBitmap bitmap = moduleBitmapOf(Muster);
    TQRCodeGenerator generator;
    // The same settings as the printed code: UTF-8 without byte order mark and no quiet zone.
    generator.SetData(qrPayload(Muster));
    generator.SetEncoding(qrUTF8NoBOM);
    generator.SetQuietZone(0);
    ASSERT_GT(generator.Rows(), 0);
    ASSERT_EQ(bitmap.width(), generator.Rows());
    ASSERT_EQ(bitmap.height(), generator.Columns());
    for (int r = 0; r < bitmap.height(); ++r) {
        for (int c = 0; c < bitmap.width(); ++c) {
            // pixel takes x then y, while IsBlack takes row then column, hence the swapped
            // arguments.
            EXPECT_EQ(bitmap.pixel(c, r), generator.IsBlack(r, c) ? 0x000000u : 0xFFFFFFu);
        }
    }
    // No quiet zone: the finder pattern's corner is the first pixel.
    EXPECT_EQ(bitmap.pixel(0, 0), 0x000000u);
    // A finder pattern is seven modules wide, so module 7 of the top row is its light separator.
    EXPECT_EQ(bitmap.pixel(7, 0), 0xFFFFFFu);
}

TEST(ModuleBitmap, EncodingTheSameRowTwiceGivesTheSameBitmap) {
    const TableRow row = rowOf({u"Müßig", u"Ärne", u"SC Öl", u"1", u"2", u"ja"});
    const ModuleBitmap first = moduleBitmapOf(row);
    const ModuleBitmap second = moduleBitmapOf(row);
    EXPECT_TRUE(std::ranges::equal(first.pixels(), second.pixels()));
    // The modules of the payload encoded with the label's option.
    const T2DBooleanArray grid = EncodeToModuleGrid(qrPayload(row), qrUTF8NoBOM);
    ASSERT_EQ(grid.Size(), first.width());
    EXPECT_EQ(first.pixel(3, 5), grid(3, 5) ? 0x000000u : 0xFFFFFFu);
}

// The reader runs as a program of this machine, which a Windows build under wine cannot start.
#ifndef _WIN32
// Decodes the bitmap with a real reader; empty when there is none on this machine.
std::string readWithZbar(const ModuleBitmap& bitmap) {
    // Named by process id, so test runs side by side do not overwrite each other's image.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("jurix-code-" + std::to_string(::getpid()) + ".pgm");
    // Each module becomes 4 × 4 pixels, and a light border of four modules is added because the
    // bitmap has none. A 33-module code gives (33 + 8) × 4 = 164 pixels a side; both sides use the
    // width, as the symbol is square.
    constexpr int Scale = 4;
    constexpr int Quiet = 4;
    const int size = (bitmap.width() + 2 * Quiet) * Scale;
    {
        std::ofstream out(file, std::ios::binary);
        // A binary greyscale PGM: the header, then one byte per pixel, 0 for dark and 255 for
        // light.
        out << "P5\n" << size << " " << size << "\n255\n";
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int mx = x / Scale - Quiet;
                const int my = y / Scale - Quiet;
                const bool dark = mx >= 0 && my >= 0 && mx < bitmap.width() &&
                                  my < bitmap.height() && bitmap.pixel(mx, my) == 0x000000u;
                out.put(static_cast<char>(dark ? 0 : 255));
            }
        }
    }
    std::string read;
    // --raw prints only the decoded data, and -Sbinary keeps its bytes as they are, so the byte
    // order mark and the UTF-8 reach the comparison unchanged.
    const std::string command = "zbarimg --quiet --raw -Sbinary " + file.string() + " 2>/dev/null";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            read.append(buffer, got);
        }
        ::pclose(pipe);
    }
    // The image is removed whether or not a reader ran.
    std::filesystem::remove(file);
    return read;
}

TEST(ModuleBitmap, AReaderFindsTheByteOrderMarkAndTheUTF8Payload) {
    // Skipped, not failed, where no zbarimg is on the path.
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "zbarimg is not installed";
    }
    std::vector<TableRow> rows = {rowOf({u"Müßig", u"Ärne", u"SC Öl €", u"1", u"2", u"ja"})};
    for (const auto& cells : test::writtenNameRows()) {
        rows.push_back(rowOf(cells));
    }
    for (const TableRow& row : rows) {
        // The reader is expected to return a UTF-8 byte order mark followed by the payload in
        // UTF-8.
        std::string expected = "\xEF\xBB\xBF";
        appendUtf8(qrPayload(row), expected);
        EXPECT_EQ(readWithZbar(moduleBitmapOf(row)), expected);
    }
}

#endif

TEST(ModuleBitmap, NoSymbolGivesAnEmptyBitmap) {
    // 3000 letters are more than a symbol holds, so no code is made.
    const TableRow row = rowOf({std::u16string(3000, u'x'), u"B", u"C", u"1", u"2", u"ja"});
    const ModuleBitmap bitmap = moduleBitmapOf(row);
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 0);
    EXPECT_TRUE(bitmap.pixels().empty());
}

TEST(QrPayload, FitsExactlyWhereTheEncoderMakesASymbol) {
    // The longest family name that fits, for letters of one, two and three UTF-8 bytes; the
    // encoder must make a symbol for it and none for one letter more.
    for (const std::u16string letter : {u"x", u"ü", u"€"}) {
        const auto payloadOf = [&](std::size_t length) {
            std::u16string name;
            for (std::size_t i = 0; i < length; ++i) {
                name += letter;
            }
            return qrPayload(rowOf({name, u"B", u"C", u"1", u"2", u"ja"}));
        };
        std::size_t low = 0;
        std::size_t high = 4000;
        // Binary search: low stays a length that fits and high one that does not, starting from an
        // empty name and 4000 letters. When the two are adjacent, low is the longest name that
        // fits.
        while (low + 1 < high) {
            const std::size_t middle = (low + high) / 2;
            (payloadFitsSymbol(payloadOf(middle)) ? low : high) = middle;
        }
        // The encoder must agree at the boundary that payloadFitsSymbol found.
        EXPECT_FALSE(EncodeToModuleGrid(payloadOf(low), qrUTF8NoBOM).Empty());
        EXPECT_TRUE(EncodeToModuleGrid(payloadOf(low + 1), qrUTF8NoBOM).Empty());
    }
}

} // namespace
} // namespace jurix
