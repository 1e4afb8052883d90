#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(Sentence, EachPlaceTakesTheValueOfItsNumber) {
    struct Case {
        std::u16string_view sentence;
        std::u16string_view first;
        std::u16string_view second;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"Die Position \"%1\" steht schon weiter oben.", u"Zeitnehmer", u"",
         u"Die Position \"Zeitnehmer\" steht schon weiter oben."},
        // The numbers, not the order of the places, choose the value.
        {u"%2 von %1 Zeilen", u"40", u"3", u"3 von 40 Zeilen"},
        {u"%1 – %1", u"Wendt", u"", u"Wendt – Wendt"},
        // A value is put in as it is, also when it looks like a place.
        {u"„%1“ und „%2“", u"%2", u"100 %", u"„%2“ und „100 %“"},
        {u"%1%2", u"Özkan ", u"\U0001F600", u"Özkan \U0001F600"},
        // What is no place of a value stays as written.
        {u"50 % von %0, %3 und 20%", u"a", u"b", u"50 % von %0, %3 und 20%"},
        {u"%", u"a", u"b", u"%"},
        {u"", u"a", u"b", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filledIn(c.sentence, {c.first, c.second}), c.expected) << toUtf8(c.sentence);
    }
    EXPECT_EQ(filledIn(u"%1 bleibt", {}), u"%1 bleibt");
}

TEST(Sentence, BytesTakeTheirValuesLikeText) {
    EXPECT_EQ(filledIn("Datei \"%1\": %2", {"a.dsv7", "kaputt %1"}), "Datei \"a.dsv7\": kaputt %1");
}

TEST(Sentence, NumbersAreWrittenInDecimalDigits) {
    EXPECT_EQ(numberText(0), u"0");
    EXPECT_EQ(numberText(2375), u"2375");
    EXPECT_EQ(numberText(-12), u"-12");
    EXPECT_EQ(numberText(9223372036854775807LL), u"9223372036854775807");
}

} // namespace
} // namespace jurix
