#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Messages are whole sentences with numbered places for what changes ("Die Position \"%1\"
// steht schon weiter oben."), so that each sentence can be read, and changed, in one piece.
namespace jurix {

// The sentence with each of %1 to %9 replaced by the value of that number. The values are put
// in as they are: a name that holds "%2" stays so. A place without a value stays as written.
std::u16string filledIn(std::u16string_view sentence,
                        std::initializer_list<std::u16string_view> values);
std::string filledIn(std::string_view sentence, std::initializer_list<std::string_view> values);

// A whole number in decimal digits, as the messages show counts and line numbers.
std::u16string numberText(long long value);

} // namespace jurix
