#include "shared/Digits.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <optional>

namespace jurix {
namespace {

TEST(Digits, OnlyDigitsUpToTheirLimitMakeANumber) {
    struct Case {
        std::u16string_view text;
        std::size_t mostDigits;
        std::optional<int> value;
    };
    const Case cases[] = {
        {u"7", 4, 7},
        {u"0042", 4, 42},
        {u"0", 4, 0},
        {u"12345", 4, std::nullopt},
        {u"999999999", 9, 999999999},
        // Beyond nine digits an int could overflow: no field needs them.
        {u"2147483647", 10, std::nullopt},
        {u"", 4, std::nullopt},
        {u" 7", 4, std::nullopt},
        {u"+7", 4, std::nullopt},
        {u"-7", 4, std::nullopt},
        {u"7a", 4, std::nullopt},
        {u"٣", 4, std::nullopt}, // a digit of another script
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitsValue(c.text, c.mostDigits), c.value) << toUtf8(c.text);
    }
}

} // namespace
} // namespace jurix
