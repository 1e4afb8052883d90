/*
 * Tests text folding for names. foldedLetters lowercases, strips accents and spells ß as ss, and
 * keeps digits and punctuation. germanLess puts names with umlauts beside their base letters.
 */
#include "shared/TextFolding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jurix {
namespace {

TEST(TextFolding, LettersLoseCaseAndAccents) {
    EXPECT_EQ(foldedLetters(u"Özkan"), u"ozkan");
    EXPECT_EQ(foldedLetters(u"Weiß-Łęcki"), u"weiss-lecki");
    EXPECT_EQ(foldedLetters(u"ÉLODIE Dvořák"), u"elodie dvorak");
    EXPECT_EQ(foldedLetters(u"SV 1896 e.V."), u"sv 1896 e.v.");
}

TEST(TextFolding, GermanOrderSortsUmlautsWithTheirBaseLetters) {
    std::vector<std::u16string> names{u"Wendt", u"Özkan", u"oswald", u"Peters", u"Über",
                                      u"Uber",  u"Vogel", u"Ärger",  u"Adler",  u"Zander"};
    std::sort(names.begin(), names.end(), germanLess);
    // Case does not decide the order, and a plain letter comes before its umlaut when the rest is
    // equal.
    const std::vector<std::u16string> expected{u"Adler", u"Ärger", u"oswald", u"Özkan", u"Peters",
                                               u"Uber",  u"Über",  u"Vogel",  u"Wendt", u"Zander"};
    EXPECT_EQ(names, expected);
    // Equal names must not compare less, because std::sort needs a strict ordering.
    EXPECT_FALSE(germanLess(u"Meier", u"Meier"));
}

} // namespace
} // namespace jurix
