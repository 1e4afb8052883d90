/*
 * Tests counting and cutting UTF-16 text by code points: characterCount counts a surrogate pair as
 * one character and an unpaired half as one of its own, firstCharacters cuts after a number of
 * characters without splitting a pair, and fitsCharacters tells whether the text stays whole under
 * a limit. The last test checks that decodeUtf8 reports, in code units of its result, where the
 * first replaced byte sequence landed.
 */
#include "shared/Characters.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace jurix {
namespace {

const std::u16string Emoji = u"\U0001F600"; // one character, two code units
const std::u16string LoneHigh(1, char16_t(0xD83D));
const std::u16string LoneLow(1, char16_t(0xDE00));

TEST(Characters, ACharacterIsACodePoint) {
    struct Case {
        std::u16string text;
        std::size_t count;
    };
    const Case cases[] = {
        {u"", 0},
        {u"Żółć", 4},
        {u"Nguyễn", 6},
        {u"a" + Emoji + u"b", 3},
        {Emoji + Emoji, 2},
        // A half without its partner is a character of its own.
        {LoneHigh + u"x", 2},
        {LoneLow + LoneHigh, 2},
        {u"x" + LoneHigh, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characterCount(c.text), c.count);
    }
}

TEST(Characters, CutsNeverSplitAPair) {
    struct Case {
        std::u16string text;
        std::size_t limit;
        std::u16string first;
    };
    const Case cases[] = {
        {u"Łukasz", 3, u"Łuk"},
        {u"Łukasz", 10, u"Łukasz"},
        {u"a" + Emoji + u"b", 1, u"a"},
        {u"a" + Emoji + u"b", 2, u"a" + Emoji},
        {Emoji + Emoji + Emoji, 2, Emoji + Emoji},
        {u"ab", 0, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstCharacters(c.text, c.limit), c.first);
        // A text fits exactly when cutting it at the limit keeps every code unit.
        EXPECT_EQ(fitsCharacters(c.text, c.limit), c.first.size() == c.text.size());
    }
}

TEST(Characters, TheLimitsOfALine) {
    const std::u16string letters255(255, u'Ł');
    EXPECT_TRUE(fitsCharacters(letters255, LineCharacters));
    // LineCharacters is 255 here: 255 letters fit and 256 do not.
    EXPECT_FALSE(fitsCharacters(letters255 + u"Ł", LineCharacters));
    // 254 letters and a pair: 256 code units but 255 characters, so it fits whole.
    const std::u16string withPair = std::u16string(254, u'x') + Emoji;
    EXPECT_TRUE(fitsCharacters(withPair, LineCharacters));
    // The cut falls after the pair, so the 255th character stays whole.
    EXPECT_EQ(firstCharacters(withPair + u"y", LineCharacters), withPair);
}

TEST(Utf8, TellsReplacedBytesFromAReplacementCharacterInTheText) {
    struct Case {
        std::string bytes;
        std::size_t firstReplaced;
    };
    // Positions are in code units of the decoded text: the emoji takes two, so the bad byte after
    // it is at 2. A U+FFFD written in the input is text and does not count as replaced.
    const Case cases[] = {
        {"\xC5\x81ukasz", std::u16string::npos},
        {"\xEF\xBF\xBD", std::u16string::npos}, // U+FFFD written as such
        {"\xEF\xBF\xBD"
         "a\xFC",
         2},
        {"ab\xE2\x82", 2},
        {"\xF0\x9F\x98\x80\xFF", 2}, // after a pair of two code units
    };
    for (const Case& c : cases) {
        // Starting at 0 means npos can only come from decodeUtf8 itself.
        std::size_t firstReplaced = 0;
        decodeUtf8(c.bytes, &firstReplaced);
        EXPECT_EQ(firstReplaced, c.firstReplaced) << c.bytes;
    }
}

} // namespace
} // namespace jurix
