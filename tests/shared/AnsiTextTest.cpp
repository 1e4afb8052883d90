#include "shared/AnsiText.h"
#include "shared/Cp1252Table.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(AnsiText, BestFitReplacements) {
    struct Case {
        std::u16string wide;
        std::string ansi;
        bool replaced;
    };
    const Case cases[] = {
        {u"Müller ß €", "M\xFCller \xDF \x80", false},
        {u"č ő ğ ș", "c o g s", true},     // first letter of the decomposition
        {u"Ł ł Đ đ ı", "L l D d i", true}, // stroke and dotless letters
        {u"ǖ", "\xFC", true},              // decomposes to ü, which the page has
        {u"Ω ж 中", "? ? ?", true},        // nothing that fits
        {u"a\U0001F600b", "a?b", true},    // one "?" for a pair of surrogates
        {std::u16string(1, char16_t(0xD800)) + u"x", "?x", true}, // a lone surrogate
        {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D", false},
        {u"\u0080", "?", true}, // a C1 control the page has no byte for
    };
    for (const Case& c : cases) {
        bool replaced = false;
        EXPECT_EQ(toAnsi(c.wide, std::string::npos, &replaced), c.ansi);
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(AnsiText, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    bool replaced = true;
    EXPECT_EQ(toAnsi(fromAnsi(all), std::string::npos, &replaced), all);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(fromAnsi("\x80\x9F\xFC"), u"€Ÿü");
}

TEST(AnsiText, TableIsSortedAndEveryEntryLandsOnItsByte) {
    const auto table = cp1252::unicodeToByte();
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].unicode, table[i].unicode);
    }
    for (const auto& entry : table) {
        // A best-fit byte stands for a character the page has, so a second conversion keeps it.
        const char16_t target = cp1252::ByteToUnicode[entry.byte];
        bool replaced = false;
        EXPECT_EQ(static_cast<unsigned char>(toAnsiChar(target, replaced)), entry.byte);
        EXPECT_FALSE(replaced);
    }
}

TEST(ShortString, CutsAfterItsCapacityAndConvertsFirst) {
    const std::u16string long300(300, u'x');
    EXPECT_EQ(ShortString(long300).length(), 255u);
    EXPECT_EQ(ShortString(long300, ShortString::PrinterNameCapacity).length(), 50u);
    // A pair of surrogates takes one place, as its "?".
    EXPECT_EQ(ShortString(u"ab\U0001F600c", 3).bytes(), "ab?");
    EXPECT_EQ(ShortString(u"Łódź Büro", ShortString::PrinterNameCapacity).bytes(), "L\xF3"
                                                                                   "dz B\xFCro");
    EXPECT_EQ(ShortString(u"Łódź Büro").toWide(), u"Lódz Büro");
}

TEST(Trim, RemovesCodesUpTo32AtBothEndsOnly) {
    EXPECT_EQ(trim(std::u16string_view(u"\t  a b \r\n\x01")), u"a b");
    EXPECT_EQ(trim(std::u16string_view(u" \u00A0x\u00A0 ")), u"\u00A0x\u00A0");
    EXPECT_EQ(trim(std::u16string_view(u"   ")), u"");
    EXPECT_EQ(trim(std::string_view(" \x1F"
                                    "a;b ")),
              "a;b");
    EXPECT_EQ(trim(std::string_view("\xA0x ")), "\xA0x"); // 0xA0 is above 32
}

TEST(Utf8, EncodesAndDecodes) {
    std::string out;
    appendUtf8(u"Aü€\U0001F600", out);
    EXPECT_EQ(out, "A\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(decodeUtf8(out), u"Aü€\U0001F600");
    out.clear();
    appendUtf8(std::u16string(1, char16_t(0xDC00)), out);
    EXPECT_EQ(out, "\xEF\xBF\xBD");
}

TEST(Utf8, EachIllFormedSequenceBecomesOneReplacement) {
    struct Case {
        std::string bytes;
        std::u16string wide;
    };
    const Case cases[] = {
        {"\xFC", u"\uFFFD"},
        {"a\xE2\x82", u"a\uFFFD"}, // cut off by the end
        {"\xE2\x82"
         "A",
         u"\uFFFD"
         "A"},                                   // cut off by an ASCII byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong lead, then a stray follower
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.wide) << c.bytes;
    }
}

} // namespace
} // namespace jurix
