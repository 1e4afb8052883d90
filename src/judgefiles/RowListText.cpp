/*
 * Turns a list of row numbers into one warning phrase: up to ListedRows numbers joined by ", ",
 * then the count of the rest. Twelve rows give the first ten followed by " und 2 weitere".
 */
#include "RowListText.h"

#include "shared/Sentence.h"

#include <string_view>

namespace jurix {
namespace {

constexpr std::size_t ListedRows = 10;
constexpr std::u16string_view WarningRows = u"Zeile %1";
constexpr std::u16string_view WarningMore = u" und %1 weitere";

} // namespace

std::u16string rowListText(const std::vector<int>& rows) {
    std::u16string list;
    for (std::size_t i = 0; i < rows.size() && i < ListedRows; ++i) {
        if (i > 0) {
            list += u", ";
        }
        list += numberText(rows[i]);
    }
    if (rows.size() > ListedRows) {
        list +=
            filledIn(WarningMore, {numberText(static_cast<long long>(rows.size() - ListedRows))});
    }
    return filledIn(WarningRows, {list});
}

} // namespace jurix
