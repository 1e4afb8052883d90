#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace jurix {

// A whole number written in digits only, 1 to `mostDigits` of them (leading zeros count): no
// sign, no blank. Nothing for any other text, and for more digits, which no field of the files
// the program reads ever needs.
std::optional<int> digitsValue(std::u16string_view text, std::size_t mostDigits);

} // namespace jurix
