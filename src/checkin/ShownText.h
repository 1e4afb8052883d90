#pragma once

#include "JudgeFields.h"

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a scanned code, a journal read back) as the station shows it to people and
// to programs that read its answers line by line.
namespace jurix {

// Every control character and line separator written out as the journal writes it ("\r",
// "\x1B", "\u2028"), so that a code can neither move a terminal's cursor nor split an answer
// line; everything else as it is.
std::u16string shownText(std::u16string_view text);
JudgeFields shownFields(const JudgeFields& judge);

// At most `units` UTF-16 code units of the text, ending at a character's end: never between the
// two halves of a character beyond the first plane, whose first half alone would show as "?".
std::u16string_view leadingUnits(std::u16string_view text, std::size_t units);

} // namespace jurix
